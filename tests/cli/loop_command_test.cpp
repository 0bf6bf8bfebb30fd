// SPDX-License-Identifier: MIT
// kelvora-cli loop: the loop-check sheet the engineer's window makes, as CSV or TSV, and what
// it refuses.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "tests/cli/run_cli.h"
#include "tests/support/temporary_directory.h"

namespace kelvora::cli {
namespace {

Result loop(std::vector<std::string> args) {
    args.insert(args.begin(), "loop");
    return runCli(args);
}

TEST(LoopCommand, a_sheet_in_its_unit_output_points_and_format) {
    struct Case {
        std::vector<std::string> args;
        const char* out;
    };
    // For K from 32 to 932 °F, 50 % is 482 °F, 250 °C, or 10.153 mV; the terminals at 77 °F, 25
    // °C, already account for 1.000 mV of it, so the source gives 9.153, and 4 + 0.5 × 16 makes 12
    // mA. Only the printed percentage is rounded: 33.333333 % of 300 shows 100.00 °C, where 33.33
    // % would show 99.99.
    const Case cases[] = {
        {{"Pt100", "-200", "850", "--output", "1,5V", "--points", "0,50,100", "--format", "tsv"},
         "%\tt/°C\tR/Ω\toutput/V\n0\t-200.00\t18.520\t1.000\n50\t325.00\t220.920\t3.000\n"
         "100\t850.00\t390.481\t5.000\n"},
        {{"K", "32", "932", "--unit", "F", "--cj", "77", "--points", "50"},
         "%,t/°F,E/mV (reference junction 0 °C),source/mV (terminals 77 °F),output/mA\n"
         "50,482.00,10.153,9.153,12.000\n"},
        {{"K", "0", "100", "--points", "12.5", "--output", "0,10mA"},
         "%,t/°C,E/mV (reference junction 0 °C),source/mV (terminals 0 °C),output/mA\n"
         "12.5,12.50,0.497,0.497,1.250\n"},
        {{"K", "0", "300", "--points", "0,33.333333,100", "--out", "-"},  // as the window: 2 places
         "%,t/°C,E/mV (reference junction 0 °C),source/mV (terminals 0 °C),output/mA\n"
         "0,0.00,0.000,0.000,4.000\n33.33,100.00,4.096,4.096,9.333\n"
         "100,300.00,12.209,12.209,20.000\n"},
    };
    for (const Case& c : cases) {
        const Result r = loop(c.args);
        EXPECT_EQ(r.code, 0) << r.err;
        EXPECT_EQ(r.out, c.out);
    }
}

TEST(LoopCommand, refuses_what_the_builder_refuses_and_bad_usage_with_nothing_printed) {
    struct Case {
        std::vector<std::string> args;
        int code;
        const char* message;
    };
    // Code 2 is for words the command cannot read or does not take, code 1 for a request it can
    // read but cannot make a sheet from: 4,x against 4,4.
    const Case cases[] = {
        {{"K", "0", "2000"}, 1, "kelvora-cli: 温度 2000 °C 超出 K 的范围 −270…1372 °C\n"},
        {{"K", "500", "0"},
         1,
         "kelvora-cli: the range's low end 500 must be below its high end 0\n"},
        {{"K", "0", "500", "--points", "0,110"},
         1,
         "kelvora-cli: the check point 110 % lies outside 0…100 %\n"},
        {{"K", "0", "500", "--output", "4,4"}, 1, "kelvora-cli: the output runs from 4 to 4"},
        {{"K", "0", "500", "--output", "4,x"}, 2, "kelvora-cli: --output takes LOW,HIGH"},
        {{"K", "0", "500", "--points", "0,,100"}, 2, "kelvora-cli: --points takes percentages"},
        {{"K", "zero", "500"}, 2, "kelvora-cli: LOW and HIGH take temperatures, not 'zero'"},
        {{"Pt100", "0", "100", "--cj", "25"}, 2, "kelvora-cli: --cj is for thermocouples only"},
        {{"K", "0", "500", "--format", "xls"}, 2, "kelvora-cli: --format"},
    };
    for (const Case& c : cases) {
        const Result r = loop(c.args);
        EXPECT_EQ(r.code, c.code) << c.message;
        // Tests the start only, so rows without a newline leave the rest of their message open.
        EXPECT_EQ(r.err.rfind(c.message, 0), 0u) << r.err;
        EXPECT_EQ(r.out, "");
    }
}

TEST(LoopCommand, writes_a_file_whole_and_keeps_an_earlier_one_when_it_refuses) {
    test::TemporaryDirectory directory;
    const std::string path = directory.filePath("sheet.csv");
    // Opens the file again at each call, so it gives what is on disk at that moment, and binary
    // mode keeps the bytes as written, line ends and any byte-order mark included.
    const auto contents = [&path] {
        std::ifstream file(path, std::ios::binary);
        std::ostringstream text;
        text << file.rdbuf();
        return text.str();
    };
    Result r = loop({"K", "0", "500", "--cj", "25", "--out", path});
    EXPECT_EQ(r.code, 0) << r.err;
    EXPECT_EQ(r.out, "");
    const std::string sheet = contents();
    EXPECT_EQ(sheet.rfind("%,t/°C,", 0), 0u) << "no byte-order mark";
    // No --points is given, so the 50 % row comes from the command's own set of points.
    EXPECT_NE(sheet.find("\n50,250.00,10.153,9.153,12.000\n"), std::string::npos);

    // 2000 °C is past K's 1372 °C, so the run is refused with a good file already at the path; the
    // refusal must come before that file is emptied or replaced.
    r = loop({"K", "0", "2000", "--out", path});
    EXPECT_EQ(r.code, 1);
    EXPECT_EQ(contents(), sheet);
}

}  // namespace
}  // namespace kelvora::cli
