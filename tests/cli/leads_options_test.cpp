// SPDX-License-Identifier: MIT
// --wires and the leads' values on convert, column and loop: the reading with the leads taken
// off, the error they would cause beside each conversion, and the refusals by option.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/cli/run_cli.h"

namespace kelvora::cli {
namespace {

TEST(LeadsOptions, convert_takes_the_leads_off_and_prints_the_error_left_in_after_a_tab) {
    struct Case {
        std::vector<std::string> args;
        const char* out;
    };
    // Two leads of 0.5 Ω add 1 Ω, so 101 Ω is read as 100 Ω, 0.00 °C, and the 1 Ω left in would
    // show 2.56 °C too much. Length times ohms per metre is for one lead: 10 × 0.05 gives the same
    // 0.5 Ω. With three wires only the mismatch counts, 119.497125 − 0.1; with four, the leads
    // drop out. An error in °F is a difference, so it is scaled by 1.8 without the 32: 2.559
    // becomes 4.61.
    const Case cases[] = {
        {{"convert", "Pt100", "--res", "101", "--wires", "2", "--leads", "0.5"}, "0.00\t2.56\n"},
        {{"convert", "Pt100", "--temp", "0", "--wires", "2", "--lead-length", "10",
          "--lead-ohm-per-m", "0.05"},
         "101.000\t2.56\n"},
        {{"convert", "Pt100", "--res", "119.497125", "--wires", "3", "--leads", "0.5", "--mismatch",
          "0.1"},
         "50.00\t0.26\n"},
        {{"convert", "Pt100", "--res", "119.397125", "--wires", "3", "--leads", "0.5"},
         "50.00\t0.00\n"},
        {{"convert", "Pt100", "--res", "119.397125", "--wires", "4", "--leads", "3"},
         "50.00\t0.00\n"},
        {{"convert", "Pt100", "--temp", "32", "--unit", "F", "--wires", "2", "--leads", "0.5"},
         "101.000\t4.61\n"},
    };
    for (const Case& c : cases) {
        const Result r = runCliInEnglish(c.args);
        EXPECT_EQ(r.out, c.out) << c.args[3];
        EXPECT_EQ(r.err, "");
        EXPECT_EQ(r.code, 0);
    }
}

TEST(LeadsOptions, a_reading_with_no_temperature_once_the_leads_are_off_is_refused) {
    // 392 − 1 leaves 391 Ω, above the 390.481 Ω of 850 °C. The range in the message is for the
    // reading with the leads still in it, so its ends lie about 1 Ω higher than Pt100's own.
    const Result r =
        runCliInEnglish({"convert", "Pt100", "--res", "392", "--wires", "2", "--leads", "0.5"});
    EXPECT_EQ(r.out, "\n");
    EXPECT_EQ(r.err,
              "kelvora-cli: the resistance 392 Ω with 1 Ω of leads taken off is outside Pt100's "
              "19.5179…391.4825 Ω (−200…850 °C)\n");
    EXPECT_EQ(r.code, kExitMessage);
}

TEST(LeadsOptions, column_adds_the_error_as_a_column_of_its_own) {
    const Result r = runCliInEnglish(
        {"column", "Pt100", "--res", "R", "--wires", "2", "--leads", "0.5"}, "t,R\n1,101\n2,abc\n");
    // The row with abc is kept with both new cells empty, so rows stay in step with the input, and
    // the exit code tells that one failed.
    EXPECT_EQ(r.out, "t,R,t/°C,lead error/°C\n1,101,0.00,2.56\n2,abc,,\n");
    EXPECT_EQ(r.code, kExitMessage);
}

TEST(LeadsOptions, the_loop_sheet_gives_the_reading_through_the_leads_and_their_error) {
    const Result r = runCliInEnglish(
        {"loop", "Pt100", "0", "100", "--points", "0,100", "--wires", "2", "--leads", "0.5"});
    // The reading is R plus two leads, 138.506 + 1. The same 1 Ω is worth more at 100 °C than at 0
    // °C, 2.64 against 2.56, because Pt100 gains fewer ohms per degree as it warms. The output
    // follows the temperature, so the leads leave 4 and 20 mA as they are.
    EXPECT_EQ(r.out,
              "%,t/°C,R/Ω,R/Ω (through the leads),lead error/°C,output/mA\n"
              "0,0.00,100.000,101.000,2.56,4.000\n"
              "100,100.00,138.506,139.506,2.64,20.000\n");
    EXPECT_EQ(r.code, 0);
}

TEST(LeadsOptions, leads_that_cannot_be_are_bad_usage_naming_the_option) {
    struct Case {
        const char* type;
        std::vector<std::string> options;
        const char* first;  // standard error's first line
    };
    const Case cases[] = {
        {"K", {"--wires", "2"}, "kelvora-cli: --wires is for resistance thermometers only, not K"},
        {"Pt100", {"--leads", "1"}, "kelvora-cli: --leads needs --wires 2|3|4"},
        {"Pt100",
         {"--wires", "2", "--mismatch", "1"},
         "kelvora-cli: --mismatch is for --wires 3 only"},
        {"Pt100",
         {"--wires", "2", "--leads", "-1"},
         "kelvora-cli: --leads: the lead resistance −1 Ω is below 0"},
        {"Pt100",
         {"--wires", "2", "--lead-length", "-3", "--lead-ohm-per-m", "0.1"},
         "kelvora-cli: --lead-length: the lead length −3 m is below 0"},
        {"Pt100", {"--wires", "2", "--leads", "x"}, "kelvora-cli: --leads takes a number, not 'x'"},
        {"Pt100", {"--wires", "5"}, "kelvora-cli: --wires: takes 2|3|4, not '5'"},
        {"Pt100",
         {"--wires", "2", "--lead-length", "3"},
         "kelvora-cli: --lead-length requires --lead-ohm-per-m"},
    };
    for (const Case& c : cases) {
        // 100 Ω is within Pt100's range but 100 mV is past K's 54.886, so for K the refusal of
        // --wires has to come before the value is judged.
        std::vector<std::string> args{"convert", c.type, "--signal", "100"};
        args.insert(args.end(), c.options.begin(), c.options.end());
        const Result r = runCliInEnglish(args);
        EXPECT_EQ(r.err.substr(0, r.err.find('\n')), c.first);
        EXPECT_EQ(r.code, kExitUsage) << c.first;
        EXPECT_EQ(r.out, "");
    }
}

TEST(LeadsOptions, table_takes_no_leads) {
    // Only the exit code is checked, so the wording may change freely.
    const Result r = runCliInEnglish({"table", "Pt100", "R(t)", "0", "1", "1", "--wires", "2"});
    EXPECT_EQ(r.code, kExitUsage);
}

}  // namespace
}  // namespace kelvora::cli
