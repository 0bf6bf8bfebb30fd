// SPDX-License-Identifier: MIT
// kelvora-cli tolerance: a class's tolerance at temperatures, its header naming the class and,
// for platinum, the element's construction.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/cli/run_cli.h"

namespace kelvora::cli {
namespace {

// Runs the tolerance command whole and compares its CSV output, error text and exit code. Three
// outcomes are told apart: a full table with code 0, a table with empty cells plus warnings and
// kExitMessage, and no table at all with kExitUsage. Each argument list gives the type, the class,
// the temperatures and then the options.
TEST(ToleranceCommand, the_header_says_which_construction_each_figure_is_for) {
    struct Case {
        std::vector<std::string> args;
        const char* out;
    };
    // Class A at 300 °C is 0.15 + 0.002 · 300 = 0.75 °C. A tolerance is a difference, so in °F it
    // is scaled by 1.8 without the offset of 32: 932 °F is 500 °C, where 0.004 · 500 = 2 °C
    // becomes 3.60 °F.
    const Case cases[] = {
        {{"tolerance", "Pt100", "A", "-100", "450"},
         "t/°C,tolerance/°C (class A, wire-wound),tolerance/Ω (class A, wire-wound)\n"
         "-100.00,0.35,0.142\n450.00,1.05,0.356\n"},
        {{"tolerance", "Pt100", "A", "-30", "300", "--element", "film"},
         "t/°C,tolerance/°C (class A, film),tolerance/Ω (class A, film)\n"
         "-30.00,0.21,0.083\n300.00,0.75,0.267\n"},
        {{"tolerance", "Pt1000", "AA", "0", "150", "--element", "film"},
         "t/°C,tolerance/°C (class AA, film),tolerance/Ω (class AA, film)\n"
         "0.00,0.10,0.391\n150.00,0.36,1.326\n"},
        {{"tolerance", "K", "1", "932", "--unit", "F"},
         "t/°F,tolerance/°F (class 1),tolerance/mV (class 1)\n932.00,3.60,0.085\n"},
    };
    for (const Case& c : cases) {
        const Result r = runCliInEnglish(c.args);
        EXPECT_EQ(r.out, c.out) << c.args[1];
        EXPECT_EQ(r.err, "");
        EXPECT_EQ(r.code, 0);
    }
}

TEST(ToleranceCommand, a_temperature_beyond_the_film_range_leaves_its_cells_empty) {
    const Result r =
        runCliInEnglish({"tolerance", "Pt100", "B", "-50", "600", "x,y", "--element", "film"});
    // A temperature that fails keeps its row, so the rows still match the arguments. "x,y" holds
    // the delimiter and is quoted, or it would read as two cells. The limit −50 itself is still
    // answered.
    EXPECT_EQ(r.out,
              "t/°C,tolerance/°C (class B, film),tolerance/Ω (class B, film)\n"
              "-50.00,0.55,0.218\n600.00,,\n\"x,y\",,\n");
    EXPECT_EQ(r.err,
              "kelvora-cli: warning: film class B of Pt100 covers −50…500 °C, not 600 °C\n"
              "kelvora-cli: warning: 'x,y' is not a number\n");
    EXPECT_EQ(r.code, kExitMessage);
}

TEST(ToleranceCommand, a_class_or_construction_the_type_lacks_is_bad_usage) {
    for (const auto& args : std::vector<std::vector<std::string>>{
             {"tolerance", "K", "1", "500", "--element", "film"},
             {"tolerance", "Cu50", "A", "20"},
             {"tolerance", "Pt100", "D", "20"},
             {"tolerance", "Pt100", "A", "20", "--element", "thin"},
         }) {
        const Result r = runCliInEnglish(args);
        EXPECT_EQ(r.code, kExitUsage) << args[1] << " " << args[2];
        // A refused request prints no header either.
        EXPECT_EQ(r.out, "");
    }
}

}  // namespace
}  // namespace kelvora::cli
