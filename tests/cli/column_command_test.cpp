// SPDX-License-Identifier: MIT
// kelvora-cli column: a logger's CSV or TSV file copied line by line, with one more column.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "app/cli/line_reader.h"
#include "tests/cli/run_cli.h"
#include "tests/support/temporary_directory.h"

namespace kelvora::cli {
namespace {

Result column(std::vector<std::string> args, const std::string& input) {
    args.insert(args.begin(), "column");
    return runCli(args, input);
}

TEST(ColumnCommand, the_example_converts_each_row_with_its_own_junction) {
    const Result r = column({"K", "--emf", "mV", "--cj-column", "cj", "--exact"},
                            "time,mV,cj\n10:00,3.096,25\n10:01,4.096,0\n");
    EXPECT_EQ(r.code, 0) << r.err;
    EXPECT_EQ(r.out, "time,mV,cj,t/°C\n10:00,3.096,25,100.00\n10:01,4.096,0,99.99\n");
}

TEST(ColumnCommand, finds_the_delimiter_the_header_and_the_column) {
    struct Case {
        std::vector<std::string> args;
        const char* in;
        const char* out;
    };
    const Case cases[] = {
        // No header: the first line's cell is a number; digits count from 1.
        {{"K", "--temp", "1"}, "100\n0\n", "100,4.096\n0,0.000\n"},
        {{"K", "--temp", "2"}, "a,b\n1,100\n", "a,b,E/mV\n1,100,4.096\n"},
        {{"Pt100", "--temp", "t"}, "n\tt\n1\t0\n", "n\tt\tR/Ω\n1\t0\t100.000\n"},
        {{"Pt100", "--res", "2"}, "n;R;x\n1;138.5055;y\n", "n;R;x;t/°C\n1;138.5055;y;100.00\n"},
        // The most frequent of comma, tab and semicolon in the first line delimits.
        {{"K", "--temp", "3"}, "1;2,5;100\n", "1;2,5;100;4.096\n"},
        {{"K", "--temp", "2", "--delimiter", ";"}, "a,b;100\n", "a,b;100;4.096\n"},
        // Quoted fields as RFC 4180 has them, a line break and doubled quotes inside one.
        {{"K", "--temp", "3"},
         "x,\"a\nb\",t\n\"1,2\",\"say \"\"hi\"\"\",\"100\"\n",
         "x,\"a\nb\",t,E/mV\n\"1,2\",\"say \"\"hi\"\"\",\"100\",4.096\n"},
        {{"K", "--temp", "t,°C"}, "n,\"t,°C\"\n1,100\n", "n,\"t,°C\",E/mV\n1,100,4.096\n"},
        // Each line keeps its own ending; an empty line stays as it is, a last line without
        // an ending gets none.
        {{"K", "--temp", "1"}, "100\r\n\r\n200\n300", "100,4.096\r\n\r\n200,8.138\n300,12.209"},
        // --unit applies to the temperatures read, the junction column's among them, and written.
        {{"K", "--temp", "1", "--unit", "F"}, "212\n", "212,4.096\n"},
        {{"K", "--emf", "1", "--cj-column", "2", "--unit", "F", "--exact"},
         "3.096,77\n",
         "3.096,77,212.00\n"},
        {{"K", "--emf", "E", "--unit", "K"}, "E\n4.096\n", "E,t/K\n4.096,373.11\n"},
        // Excel's "CSV UTF-8": the byte-order mark is no part of the first field, and goes out
        // again in front.
        {{"K", "--emf", "mV"},
         "\xEF\xBB\xBF\"mV\",x\n4.096,1\n",
         "\xEF\xBB\xBF\"mV\",x,t/°C\n4.096,1,99.96\n"},
        {{"K", "--temp", "1"}, "\xEF\xBB\xBF\n100\n", "\xEF\xBB\xBF\n100,4.096\n"},
    };
    for (const Case& c : cases) {
        const Result r = column(c.args, c.in);
        EXPECT_EQ(r.code, 0) << c.in << ": " << r.err;
        EXPECT_EQ(r.out, c.out) << c.in;
    }
}

TEST(ColumnCommand, a_cell_that_cannot_convert_leaves_its_cell_empty_and_names_its_line) {
    const Result r = column({"K", "--temp", "t"}, "t\n100\nabc\n2000\n\n1e999\n42x\n-100\n");
    EXPECT_EQ(r.code, kExitMessage);
    EXPECT_EQ(r.out, "t,E/mV\n100,4.096\nabc,\n2000,\n\n1e999,\n42x,\n-100,-3.554\n");
    EXPECT_EQ(r.err,
              "kelvora-cli: 警告：第 3 行未换算：'abc' 不是数\n"
              "kelvora-cli: 警告：第 4 行未换算：你够狠：): 超出规定使用范围！\n"
              "kelvora-cli: 警告：第 6 行未换算：你够狠：): 超出规定使用范围！\n"
              "kelvora-cli: 警告：第 7 行未换算：'42x' 不是数\n");
    const Result shortRow = column({"K", "--temp", "2"}, "1,100\n2\n");
    EXPECT_EQ(shortRow.out, "1,100,4.096\n2,\n");
    EXPECT_NE(shortRow.err.find("第 2 行未换算：该行没有第 2 列"), std::string::npos);
    // What the window shows in place of a conversion is no value for a log.
    const Result clamped = column({"Cu100", "--res", "1"}, "165\n");
    EXPECT_EQ(clamped.out, "165,\n");
    EXPECT_NE(clamped.err.find("窗口对 165 显示 150，不是换算结果"), std::string::npos)
        << clamped.err;
    const Result junction = column({"K", "--emf", "1", "--cj-column", "2"}, "1,abc\n1,2000\n");
    EXPECT_EQ(junction.out, "1,abc,\n1,2000,\n");
    EXPECT_NE(junction.err.find("第 1 行未换算：其参考端温度 'abc' 不是数"), std::string::npos);
    EXPECT_NE(junction.err.find("第 2 行未换算：参考端温度 2000 °C 超出 K 的范围"),
              std::string::npos);
}

TEST(ColumnCommand, a_column_the_file_does_not_have_is_bad_usage) {
    const Result named = column({"K", "--temp", "mV"}, "time,t\n1,2\n");
    EXPECT_EQ(named.code, kExitUsage);
    EXPECT_EQ(named.out, "");
    EXPECT_NE(named.err.find("the first line has no column named 'mV'"), std::string::npos);
    EXPECT_EQ(column({"K", "--temp", "3"}, "time,t\n1,2\n").code, kExitUsage);
    EXPECT_EQ(column({"K", "--temp", "1", "--cj-column", "cj"}, "1,2\n").code, kExitUsage)
        << "a name needs a header";
}

TEST(ColumnCommand, a_line_over_1_mib_passes_through_unconverted_and_the_rest_converts) {
    const std::string longCell(LineReader::kLongestLine, 'x');
    const Result r = column({"K", "--temp", "2"}, "a,1\r\n" + longCell + ",100\r\nb,100\r\n");
    EXPECT_EQ(r.code, kExitMessage);
    EXPECT_EQ(r.out, "a,1,0.039\r\n" + longCell + ",100,\r\nb,100,4.096\r\n");
    EXPECT_EQ(r.err, "kelvora-cli: 警告：第 2 行未换算：该行超过 1 MiB\n");

    const Result marked = column({"K", "--temp", "2"}, "\xEF\xBB\xBF" + longCell + ",100\n");
    EXPECT_EQ(marked.out.substr(0, 4),
              "\xEF\xBB\xBF"
              "x")
        << "the byte-order mark first";
}

TEST(ColumnCommand, reads_a_file_or_says_why_it_cannot) {
    test::TemporaryDirectory directory;
    const std::string path = directory.filePath("log.csv");
    std::ofstream(path, std::ios::binary) << "t\n100\n";
    const Result r = column({"K", "--temp", "t", path}, "");
    EXPECT_EQ(r.code, 0) << r.err;
    EXPECT_EQ(r.out, "t,E/mV\n100,4.096\n");
    const Result missing = column({"K", "--temp", "t", path + "\xE2\x80\xAE"}, "");
    EXPECT_EQ(missing.code, kExitMessage);
    EXPECT_EQ(missing.err, "kelvora-cli: 无法读取 " + path + "\\u202E：找不到文件或目录\n");
}

}  // namespace
}  // namespace kelvora::cli
