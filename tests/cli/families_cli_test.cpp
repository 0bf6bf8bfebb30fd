// SPDX-License-Identifier: MIT
// kelvora-cli with the library's other families: listed by types, converted, tabled under names
// of their own, and made with coefficients of their own by --coef.
#include <gtest/gtest.h>
#include <kelvora/kelvora.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "tests/cli/run_cli.h"
#include "tests/support/temporary_directory.h"

namespace kelvora::cli {
namespace {

// Splits output into rows without their line feeds. A line feed at the very end adds no empty row,
// so the number of rows can be compared with the number of sensors.
std::vector<std::string> lines(const std::string& text) {
    std::istringstream in(text);
    std::vector<std::string> rows;
    for (std::string line; std::getline(in, line);) rows.push_back(line);
    return rows;
}

TEST(FamiliesCli, types_lists_every_family_with_its_source_and_coefficients) {
    const Result r = runCli({"types"});
    ASSERT_EQ(r.code, 0);
    const std::vector<std::string> rows = lines(r.out);
    // The count comes from the library's own list, so a sensor added there must also show up as a
    // row here.
    ASSERT_EQ(rows.size(), Sensor::all().size());
    EXPECT_EQ(rows[19].substr(0, 6), "Pt200\t") << "after the window's 19";
    // The tab after the name makes the match exact: Pt100 would not find the row of Pt100-3926 or
    // Pt1000. A name that is not listed gives an empty string.
    const auto row = [&](std::string_view name) {
        for (const std::string& line : rows)
            if (line.starts_with(std::string(name) + "\t")) return line;
        return std::string();
    };
    EXPECT_EQ(row("Ni1000-6180"),
              "Ni1000-6180\tresistance thermometer\t-60..250 °C\t695.20259488..2891.5625 Ω\t"
              "Ni1000-6180热电阻分度表\tDIN 43760:1987\tR0,A,B,D,F");
    // Only the last column is compared, from the last tab on: the names of the coefficients in the
    // order --coef takes them.
    EXPECT_EQ(row("NTC-beta").substr(row("NTC-beta").rfind('\t')), "\tR0,β,t0,tmin,tmax");
    EXPECT_EQ(row("Pt100-3926").substr(row("Pt100-3926").rfind('\t')), "\tR0,A,B,C");
}

TEST(FamiliesCli, converts_every_new_kind_and_takes_its_coefficients) {
    struct Case {
        std::vector<std::string> args;
        const char* printed;
    };
    // The coefficient cases can be checked by hand. Resistance is proportional to R0, so 20000 in
    // place of 10000 doubles 3588.183 to 7176.365, the last digit differing because each value is
    // rounded by itself. Pt200 with 210 gives 210 × 1.38506 = 290.862. Both give fewer
    // coefficients than the type has, and the rest keep their defaults. The 2891.5625 Ω of
    // Ni1000-6180 is the top of its range, so the end itself must convert.
    const Case cases[] = {
        {{"Pt100-3926", "--temp", "100"}, "139.261\n"},
        {{"Ni100-6180", "--temp", "100"}, "161.779\n"},
        {{"Ni1000-6180", "--res", "2891.5625", "--exact"}, "250.00\n"},
        {{"Pt2000", "--temp", "0"}, "2000.000\n"},
        {{"NTC", "--res", "10000"}, "25.00\n"},
        {{"NTC-beta", "--temp", "50"}, "3588.183\n"},
        {{"NTC-beta", "--temp", "50", "--coef", "20000,3950"}, "7176.365\n"},
        {{"Pt200", "--temp", "100", "--coef", "210"}, "290.862\n"},
    };
    for (const Case& c : cases) {
        std::vector<std::string> args = c.args;
        args.insert(args.begin(), "convert");
        const Result r = runCli(args);
        EXPECT_EQ(r.code, 0) << r.err;
        EXPECT_EQ(r.out, c.printed) << c.args[0];
    }
}

TEST(FamiliesCli, loop_and_column_take_the_new_kinds) {
    const Result loop = runCli({"loop", "NTC-beta", "0", "100", "--out", "-"});
    ASSERT_EQ(loop.code, 0) << loop.err;
    // 50 °C is halfway from 0 to 100, so the current is 4 + 16 × 0.5 = 12 mA. It follows the
    // temperature, not the thermistor's resistance, which is far from linear.
    EXPECT_NE(loop.out.find("\n50,50.00,3588.183,12.000\n"), std::string::npos) << loop.out;
    // Here --res takes the number of the column that holds the readings, counted from 1, and the
    // second argument is the command's standard input. The header stays in place and gains the
    // name of the new column.
    const Result column = runCli({"column", "Ni1000-6180", "--res", "2"}, "a,R\n1,1617.785\n");
    ASSERT_EQ(column.code, 0) << column.err;
    EXPECT_EQ(column.out, "a,R,t/°C\n1,1617.785,100.00\n");
}

TEST(FamiliesCli, refuses_coefficients_a_type_cannot_take) {
    struct Case {
        std::vector<std::string> args;
        const char* says;
    };
    // The cases are a type without coefficients, a value that is a number but makes no valid
    // curve, a text that is no number, named by its position from 1, two options that both set the
    // curve, and one coefficient more than the R0,A,B,D,F of nickel.
    const Case cases[] = {
        {{"K", "--coef", "1"}, "--coef is for the types with coefficients"},
        {{"NTC-beta", "--coef", "10000,-3950"}, "β = −3950 makes R(t) rise"},
        {{"NTC", "--coef", "1e-3,x"}, "--coef: the number 2, 'x', is not a number"},
        {{"Pt200", "--coef", "200", "--cvd", "200,3.9e-3,-5.7e-7,0"}, "give one"},
        {{"Ni100-6180", "--coef", "100,1,2,3,4,5"}, "takes 5 coefficients, not 6"},
    };
    for (const Case& c : cases) {
        std::vector<std::string> args{"convert"};
        args.insert(args.end(), c.args.begin(), c.args.end());
        // Every case gets the same valid temperature, so the coefficients are the only reason left
        // for a refusal.
        args.insert(args.end(), {"--temp", "20"});
        const Result r = runCli(args);
        EXPECT_EQ(r.code, 2) << c.args[0];
        EXPECT_NE(r.err.find(c.says), std::string::npos) << r.err;
    }
}

TEST(FamiliesCli, a_new_kinds_table_has_a_name_of_its_own) {
    test::TemporaryDirectory directory;
    const Result r =
        runCli({"table", "Pt100-3926", "R(t)", "0", "100", "50", "--dir", directory.path()});
    ASSERT_EQ(r.code, 0) << r.err;
    EXPECT_EQ(r.out, directory.filePath("Pt100-3926热电阻分度表R(t).txt") + "\n");
    // If the new type shared the plain Pt100 name, its table would take the place of a Pt100 table
    // in the same directory.
    EXPECT_FALSE(std::filesystem::exists(directory.filePath("Pt100热电阻分度表R(t).txt")));
    // Equal ends make a table of one reading: 10000 Ω is R0 of this type, so the temperature must
    // be its t0, 25 °C.
    const Result shown = runCli(
        {"table", "NTC-beta", "t(R)", "10000", "10000", "1", "--format", "csv", "--out", "-"});
    ASSERT_EQ(shown.code, 0) << shown.err;
    EXPECT_NE(shown.out.find("10000.000,25.00"), std::string::npos) << shown.out;
    // E(t) is a voltage, which a thermistor does not have, so the mismatch is refused as bad usage
    // with the type named.
    const Result misfit = runCli({"table", "NTC", "E(t)", "0", "10", "1", "--out", "-"});
    EXPECT_EQ(misfit.code, 2);
    EXPECT_NE(misfit.err.find("'NTC' is not a thermocouple type for E(t)"), std::string::npos);
}

}  // namespace
}  // namespace kelvora::cli
