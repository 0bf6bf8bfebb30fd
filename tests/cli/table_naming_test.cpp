// SPDX-License-Identifier: MIT
// Tables made with options: titles and CSV headers that say what the table is, file names
// that say which options made it, and ranges checked before anything is written: the
// window's without options, the library's with them.
#include <gtest/gtest.h>
#include <kelvora/kelvora.h>

#include <algorithm>
#include <charconv>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "common/path_text.h"
#include "tests/cli/run_cli.h"
#include "tests/support/gbk_text.h"
#include "tests/support/temporary_directory.h"

namespace kelvora::cli {
namespace {

// Both lists are taken by value, so a caller's case stays unchanged. The order matters: the
// subcommand first, then the type, kind and bounds, then the output options.
std::vector<std::string> withArgs(std::vector<std::string> args, std::vector<std::string> more) {
    args.insert(args.begin(), "table");
    args.insert(args.end(), more.begin(), more.end());
    return args;
}

// A number as the shortest text that reads back as it.
std::string shortest(double value) {
    // Without a precision, to_chars writes the fewest digits that read back as the same double,
    // and 32 characters hold any of them. It adds no terminator, so the string is cut at the
    // returned pointer. The tests at the exact limits rely on this, since a rounded limit could
    // fall outside the range.
    char text[32];
    return std::string(text, std::to_chars(text, text + sizeof text, value).ptr);
}

// The title record of a GBK table on standard output.
std::string titleOf(const std::vector<std::string>& args) {
    const Result r = runCli(withArgs(args, {"--out", "-"}));
    EXPECT_EQ(r.code, 0) << r.err;
    // Decoded before the search, so that the title can be compared with the UTF-8 literals in the
    // cases.
    const std::string text = test::fromGbk(r.out);
    // The table opens with an empty record, two characters long, and the title runs from there to
    // the next line break. Taking 2 from the position found turns it into a length: a break at 12
    // means a title of 10 characters.
    return text.substr(2, text.find("\r\n", 2) - 2);
}

TEST(TableTitles, state_the_reference_junction_once_in_the_tables_unit) {
    struct Case {
        std::vector<std::string> args;
        const char* title;
    };
    // The default junction of 0 °C is written in the table's unit, as 273.15K or 32℉. --exact
    // shows only in t(E) and t(R) titles, because the forward tables do not use an inverse and
    // stay the same with it.
    const Case cases[] = {
        {{"K", "E(t)", "0", "1", "1"}, " 温度\t 电势值  (参考温度0℃)"},
        {{"K", "E(t)", "273.15", "274.15", "1", "--unit", "K"},
         " 温度\t 电势值  (参考温度273.15K)  (温度单位 K)"},
        {{"K", "E(t)", "32", "34", "2", "--unit", "F"},
         " 温度\t 电势值  (参考温度32℉)  (温度单位 ℉)"},
        {{"K", "E(t)", "0", "1", "1", "--cj", "25"}, " 温度\t 电势值  (参考温度25℃)"},
        {{"K", "t(E)", "0", "1", "1", "--cj", "77", "--unit", "F"},
         " 电势值\t 温度  (参考温度77℉)  (温度单位 ℉)"},
        {{"K", "E(t)", "0", "1", "1", "--exact"}, " 温度\t 电势值  (参考温度0℃)"},
        {{"K", "t(E)", "0", "1", "1", "--exact"}, " 电势值\t 温度  (参考温度0℃)  (反函数精确求解)"},
        {{"Pt100", "R(t)", "0", "1", "1", "--exact"}, " 温度\t 阻值"},
        {{"Pt100", "t(R)", "100", "101", "1", "--exact"}, " 阻值\t 温度  (反函数精确求解)"},
        {{"Pt100", "R(t)", "0", "1", "1", "--cvd", "100,3.9083e-3,-5.775e-7,-4.183e-12"},
         " 温度\t 阻值  (CVD 系数 R0=100, A=0.0039083, B=-5.775e-07, C=-4.183e-12)"},
    };
    for (const Case& c : cases) EXPECT_EQ(titleOf(c.args), c.title) << c.args[1];
}

TEST(TableTitles, the_csv_header_names_the_options_on_their_columns) {
    struct Case {
        std::vector<std::string> args;
        const char* header;
    };
    // Each note stands on the column it affects: the junction on the EMF, the exact inverse on the
    // temperature. The calibration's numbers are parted by spaces here, not by commas as in the
    // title, since a comma would start another CSV column. The plain Celsius table keeps its bare
    // header, while the Fahrenheit one states its default junction.
    const Case cases[] = {
        {{"K", "t(E)", "0", "1", "1"}, "E/mV,t/°C"},
        {{"K", "E(t)", "0", "1", "1", "--cj", "25"}, "t/°C,E/mV (reference junction 25 °C)"},
        {{"K", "E(t)", "32", "34", "2", "--unit", "F"}, "t/°F,E/mV (reference junction 32 °F)"},
        {{"K", "t(E)", "0", "1", "1", "--exact"}, "E/mV,t/°C (exact inverse)"},
        {{"Pt100", "R(t)", "0", "1", "1", "--cvd", "100,3.9083e-3,-5.775e-7,-4.183e-12"},
         "t/°C,R/Ω (calibrated R0=100 A=0.0039083 B=-5.775e-07 C=-4.183e-12)"},
    };
    for (const Case& c : cases) {
        const Result r = runCli(withArgs(c.args, {"--format", "csv", "--out", "-"}));
        EXPECT_EQ(r.code, 0) << r.err;
        EXPECT_EQ(r.out.substr(0, r.out.find('\n')), c.header);
    }
}

TEST(TableNames, say_which_options_made_the_table_so_the_windows_table_stays) {
    struct Case {
        std::vector<std::string> args;
        const char* name;
    };
    // The suffixes have a fixed order, junction, unit, calibration, exact inverse, whatever the
    // order of the options: the last case gives --exact first and still has it last in the name. A
    // forward table with --exact keeps the plain name, as its content does not depend on the
    // inverse.
    const Case cases[] = {
        {{"K", "E(t)", "0", "1", "1"}, "K型热电偶分度表E(t).txt"},
        {{"K", "E(t)", "0", "1", "1", "--cj", "25"}, "K型热电偶分度表E(t)-参考端25℃.txt"},
        {{"K", "E(t)", "32", "34", "2", "--unit", "F"}, "K型热电偶分度表E(t)-℉.txt"},
        {{"K", "t(E)", "0", "1", "1", "--exact"}, "K型热电偶分度表t(E)-精确反算.txt"},
        {{"K", "E(t)", "0", "1", "1", "--exact"}, "K型热电偶分度表E(t).txt"},
        {{"Pt100", "R(t)", "0", "1", "1", "--cvd", "100,3.9083e-3,-5.775e-7,-4.183e-12"},
         "Pt100热电阻分度表R(t)-校准.txt"},
        {{"Pt100", "t(R)", "100", "101", "1", "--unit", "K", "--exact", "--cvd",
          "100,3.9083e-3,-5.775e-7,-4.183e-12", "--format", "csv"},
         "Pt100热电阻分度表t(R)-K-校准-精确反算.csv"},
        {{"K", "t(E)", "0", "1", "1", "--exact", "--unit", "F", "--cj", "77"},
         "K型热电偶分度表t(E)-参考端77℉-℉-精确反算.txt"},
    };
    for (const Case& c : cases) {
        // A new directory for each case, because two of the cases expect the same file name and a
        // file left by the first would satisfy the check for the second.
        test::TemporaryDirectory directory;
        const Result r = runCli(withArgs(c.args, {"--dir", directory.path()}));
        EXPECT_EQ(r.code, 0) << r.err;
        const std::string path = directory.path() + "/" + c.name;
        EXPECT_EQ(r.out, path + "\n");
        EXPECT_TRUE(std::filesystem::is_regular_file(pathFromUtf8(path))) << c.name;
    }
}

// With --cj 2000 the table passed the checks, then wrote 650,002 empty rows with a message each.
TEST(TableChecks, the_junction_is_checked_before_anything_is_written) {
    test::TemporaryDirectory directory;
    const std::string dir = directory.path();
    const Result far =
        runCliInEnglish({"table", "K", "E(t)", "0", "1300", "0.002", "--cj", "2000", "--dir", dir});
    EXPECT_EQ(far.code, kExitUsage);
    // Only the first line is compared; a usage error may print more after it.
    EXPECT_EQ(far.err.substr(0, far.err.find('\n')),
              "kelvora-cli: the reference junction 2000 °C is outside K's −270…1372 °C");
    // A t(E) table's ends are readings from the junction: checked after the shift. −6.4 mV
    // from a junction at 25 °C is −5.4 from 0 °C, which the window converts; 54.5 mV is 55.5.
    const Result shifted =
        runCliInEnglish({"table", "K", "t(E)", "-6.4", "-6", "0.1", "--cj", "25", "--out", "-"});
    EXPECT_EQ(shifted.code, 0) << shifted.err;
    EXPECT_NE(test::fromGbk(shifted.out).find(" -6.400\t -172.25"), std::string::npos);
    // The start of 53 mV is within the limits and only the end of 54.5 is not, so the refusal
    // shows that the end is checked in advance and not when its row is reached. The limits are
    // −5.891 and 54.886 less the junction's 1.000 mV.
    const Result beyond =
        runCliInEnglish({"table", "K", "t(E)", "53", "54.5", "0.1", "--cj", "25", "--dir", dir});
    EXPECT_EQ(beyond.code, kExitMessage);
    EXPECT_EQ(beyond.err,
              "kelvora-cli: the EMF 54.5 mV is outside the −6.8912…53.8857 mV of K's standard "
              "inverse with the reference junction at 25 °C\n");
    // Both refused tables were aimed at this directory, and the accepted one went to standard
    // output, so it must still be empty.
    EXPECT_TRUE(std::filesystem::is_empty(dir)) << "nothing written";
}

// A calibrated Pt100 reads 20.37 Ω at −200 °C: a table from 18.52 Ω once passed the window's
// check and wrote 1480 empty rows.
TEST(TableChecks, a_calibrated_sensors_table_is_checked_against_its_own_range) {
    // R0 of 110 scales the standard range by 1.1: 18.5179 becomes 20.3698 and 390.4825 becomes
    // 429.5308. The whole requested range, 18.52 to 20 Ω, lies below that.
    const Result r = runCliInEnglish({"table", "Pt100", "t(R)", "18.52", "20", "0.001", "--cvd",
                                      "110,3.9083e-3,-5.775e-7,-4.183e-12", "--out", "-"});
    EXPECT_EQ(r.code, kExitMessage);
    EXPECT_EQ(r.err,
              "kelvora-cli: the resistance 18.52 Ω is outside Pt100's 20.3698…429.5308 Ω "
              "(−200…850 °C)\n");
    EXPECT_EQ(r.out, "") << "nothing written";
}

// The window's limits are its standard inverse's: -6.4 mV was refused as outside
// −5.891～54.886mV, though the exact inverse converts it.
TEST(TableChecks, an_exact_t_of_e_table_takes_what_the_exact_inverse_takes) {
    const Result r = runCli(
        {"table", "K", "t(E)", "-6.4", "-6.3", "0.05", "--exact", "--format", "csv", "--out", "-"});
    EXPECT_EQ(r.code, 0) << r.err;
    // The expected text ends at −6.350 and has no row for the end of −6.3, unlike the tables here
    // with whole steps, so a change in how the rows are stepped shows up in this comparison.
    EXPECT_EQ(r.out, "E/mV,t/°C (exact inverse)\n-6.400,-249.27\n-6.350,-240.88\n");
    test::TemporaryDirectory directory;
    const Result file = runCli(
        {"table", "K", "t(E)", "-6.4", "-6.3", "0.05", "--exact", "--dir", directory.path()});
    EXPECT_EQ(file.code, 0) << file.err;
    EXPECT_EQ(file.out, directory.path() + "/K型热电偶分度表t(E)-精确反算.txt\n");
}

// Each end of the exact inverse's readings, as the library gives them for the unit and the
// junction, makes a table's row; a reading beyond it is refused before anything is written.
TEST(TableChecks, an_exact_t_of_e_table_reaches_both_ends_of_the_exact_inverse_in_every_unit) {
    struct Case {
        Unit unit;
        std::optional<double> junction;
        std::vector<std::string> options;
        const char* lowest;  // the temperatures at the ends, as the rows show them
        const char* highest;
    };
    // A junction moves the EMF limits but not the temperatures at them, so the cases with one
    // expect the same ends as those without: −270 °C is −454 °F or 3.15 K. Both spellings,
    // --junction and --cj, are used.
    const Case cases[] = {
        {Unit::Celsius, std::nullopt, {}, "-270.00", "1372.00"},
        {Unit::Fahrenheit, std::nullopt, {"--unit", "F"}, "-454.00", "2501.60"},
        {Unit::Kelvin, std::nullopt, {"--unit", "K"}, "3.15", "1645.15"},
        {Unit::Fahrenheit, 77, {"--unit", "F", "--junction", "77"}, "-454.00", "2501.60"},
        {Unit::Kelvin, 298.15, {"--unit", "K", "--cj", "298.15"}, "3.15", "1645.15"},
    };
    const Sensor k = *Sensor::find("K");
    for (const Case& c : cases) {
        // The limits come from the library under the same unit, junction and inverse as the
        // command line gets, so the two must agree to the last digit.
        const Limits ends =
            k.signalRange({.junction = c.junction, .unit = c.unit, .inverse = Inverse::Exact});
        // Equal bounds give a single row whatever the step, so each end can be tested alone.
        const auto table = [&](double start, double end) {
            std::vector<std::string> options = c.options;
            options.insert(options.end(), {"--exact", "--format", "csv", "--out", "-"});
            return runCliInEnglish(
                withArgs({"K", "t(E)", shortest(start), shortest(end), "0.5"}, options));
        };
        // Takes the second option as the unit's name, so --unit must come first in a case's
        // options.
        const std::string unit = c.options.empty() ? "C" : c.options[1];
        const Result low = table(ends.low, ends.low);
        EXPECT_EQ(low.code, 0) << unit << ": " << low.err;
        // The comma and the newline pin the whole last column; without them a longer number could
        // match.
        EXPECT_NE(low.out.find(std::string(",") + c.lowest + "\n"), std::string::npos)
            << unit << ": " << low.out;
        const Result high = table(ends.high, ends.high);
        EXPECT_EQ(high.code, 0) << unit << ": " << high.err;
        EXPECT_NE(high.out.find(std::string(",") + c.highest + "\n"), std::string::npos)
            << unit << ": " << high.out;
        // Each range has one end on the limit and the other 0.001 mV beyond it, so the start and
        // the end are each shown to be checked on their own.
        for (const Result& beyond :
             {table(ends.low - 0.001, ends.low), table(ends.high, ends.high + 0.001)}) {
            EXPECT_EQ(beyond.code, kExitMessage) << unit;
            EXPECT_EQ(beyond.err.rfind("kelvora-cli: the EMF ", 0), 0u)
                << unit << ": " << beyond.err;
            EXPECT_EQ(beyond.out, "") << unit;
        }
    }
}

TEST(TableChecks, bounds_and_steps_read_in_part_warn_and_exit_1) {
    struct Case {
        std::vector<std::string> bounds;
        const char* warning;
    };
    // A bound is read as far as it makes a number: "2x" gives 2, "1,5" gives 1 and "nan" gives 0.
    // The three cases all come down to 0 to 2 in steps of 1, which is why they share one expected
    // table.
    const Case cases[] = {
        {{"nan", "2", "1"}, "the start 'nan' is read as 0"},
        {{"0", "2x", "1"}, "the end '2x' is read as 2"},
        {{"0", "2", "1,5"}, "the step '1,5' is read as 1"},
    };
    for (const Case& c : cases) {
        const Result r =
            runCliInEnglish(withArgs({"K", "E(t)", c.bounds[0], c.bounds[1], c.bounds[2]},
                                     {"--format", "csv", "--out", "-"}));
        // The table is written in full, yet the exit code is not zero, so a script can notice that
        // a bound was not read as typed. The comparison of the whole error text also rules out a
        // second warning.
        EXPECT_EQ(r.code, kExitMessage) << c.warning;
        EXPECT_EQ(r.err, "kelvora-cli: warning: " + std::string(c.warning) + "\n");
        EXPECT_EQ(r.out, "t/°C,E/mV\n0.00,0.000\n1.00,0.039\n2.00,0.079\n")
            << "as the window reads it";
    }
}

}  // namespace
}  // namespace kelvora::cli
