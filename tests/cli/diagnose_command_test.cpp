// SPDX-License-Identifier: MIT
// kelvora-cli diagnose: the library's rows as CSV, and what it refuses.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "tests/cli/run_cli.h"

namespace kelvora::cli {
namespace {

// Puts the subcommand in front of a case's arguments. It works on its own copy, so the constant
// case tables stay as they are, and it is separate from diagnose() because the refusal test passes
// the same arguments to runCliInEnglish instead.
std::vector<std::string> withCommand(std::vector<std::string> args) {
    args.insert(args.begin(), "diagnose");
    return args;
}

Result diagnose(std::vector<std::string> args) { return runCli(withCommand(std::move(args))); }

TEST(DiagnoseCommand, prints_a_header_and_a_row_a_mistake_with_its_mark) {
    struct Case {
        std::vector<std::string> args;
        const char* out;
    };
    // With 0.5 Ω a lead, the leads-left-on row takes 2 × 0.5 Ω off the 120 Ω and converts 119 Ω,
    // hence 48.97 against 51.57. Pt1000 and Pt10 have no temperature, as 120 Ω is 0.12 and 12
    // times their R0, beyond what a platinum table covers. The plausible column compares each
    // temperature with the expected range: 34.97 is below 40, so no. In the second case 77 °F is a
    // 25 °C junction, and 215.45 °F misses 250 to 260.
    const Case cases[] = {
        {{"Pt100", "--res", "120", "--leads", "0.5", "--expect", "40,60"},
         "mistake,sensor,wire,t/°C,plausible,explanation\n"
         "as-believed,Pt100,,51.57,yes,按认定的传感器换算\n"
         "other-sensor,Pt1000,,,no,实为 Pt1000：R0 错了一个数量级\n"
         "other-sensor,Pt10,,,no,实为 Pt10：R0 错了一个数量级\n"
         "other-sensor,BA2,,50.78,yes,实为 BA2：α 0.00391 的铂电阻\n"
         "other-sensor,Pt100-3926,,50.57,yes,实为 Pt100-3926：α 0.003926 的铂电阻\n"
         "other-sensor,Pt100-3911,,50.77,yes,实为 Pt100-3911：α 0.003911 的铂电阻\n"
         "other-sensor,Ni100-6180,,34.97,no,实为镍电阻 Ni100-6180\n"
         "leads-left-on,Pt100,,48.97,yes,两线制接法：两根导线的电阻未扣除\n"},
        // In °F every temperature is: the junction, the range expected and the rows'.
        {{"K", "--signal", "4.096", "--cj", "77", "--unit", "F", "--expect", "250,260"},
         "mistake,sensor,wire,t/°F,plausible,explanation\n"
         "as-believed,K,,255.76,yes,按认定的传感器换算\n"
         "other-sensor,J,,215.45,no,实为 J 型热电偶\n"},
    };
    for (const Case& c : cases) {
        const Result r = diagnose(c.args);
        EXPECT_EQ(r.code, 0) << r.err;
        // Only the beginning of the output is compared, as long as the expected text, so a case
        // may list just the first rows.
        EXPECT_EQ(r.out.substr(0, std::string(c.out).size()), c.out);
        EXPECT_EQ(r.err, "");
    }
}

TEST(DiagnoseCommand, a_wrong_wire_at_the_terminals_temperature_changes_nothing) {
    // Terminals and reference junction are both at 25 °C, so the stretch of wrong wire has no
    // temperature difference across it and adds no voltage. All three rows must therefore show the
    // same 161.28.
    const Result r = diagnose({"N", "--emf", "4", "--cj", "25", "--cable", "25"});
    ASSERT_EQ(r.code, 0) << r.err;
    // The leading line feed ties the match to the start of a row. Without --expect there is
    // nothing to judge by, and the plausible column stays empty.
    EXPECT_NE(r.out.find("\nas-believed,N,,161.28,,"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("\nextension-wire,N,K,161.28,,"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("\ncopper-wire,N,Cu,161.28,,"), std::string::npos) << r.out;
}

TEST(DiagnoseCommand, a_reading_that_is_no_number_leaves_an_empty_line_and_says_why) {
    const Result r = diagnose({"K", "--emf", "4.0x"});
    // A bad reading ends with 1, whereas a bad option value, such as --cable hot in the next test,
    // ends with 2. The empty line on standard output stands in for the result, and the message
    // comes without the usage text.
    EXPECT_EQ(r.code, 1);
    EXPECT_EQ(r.out, "\n");
    EXPECT_EQ(r.err, "kelvora-cli: '4.0x' is not a number\n");
}

TEST(DiagnoseCommand, refuses_options_that_do_not_fit_as_bad_usage) {
    struct Case {
        std::vector<std::string> args;
        const char* reason;
    };
    // Each case breaks one rule: a temperature out of range, an option of the other kind of
    // sensor, a negative resistance, a malformed range or value, or no reading or two where
    // exactly one is needed.
    const Case cases[] = {
        {{"K", "--emf", "4", "--cj", "2000"}, "the reference junction 2000 °C is outside"},
        {{"K", "--emf", "4", "--cable", "2000"}, "outside K's"},
        {{"Pt100", "--emf", "4"}, "--emf does not fit type Pt100"},
        {{"K", "--emf", "4", "--leads", "1"}, "K has no lead wires"},
        {{"Pt100", "--res", "100", "--cj", "25"}, "--cj is for thermocouples only"},
        {{"Pt100", "--res", "100", "--leads", "-1"}, "is below 0"},
        {{"K", "--emf", "4", "--expect", "120,80"}, "low end must not be above"},
        {{"K", "--emf", "4", "--expect", "80"}, "--expect takes two temperatures"},
        {{"K", "--emf", "4", "--cable", "hot"}, "--cable takes a temperature"},
        {{"K"}, "give one of --emf VALUE, --res VALUE"},
        {{"K", "--emf", "4", "--res", "4"}, "excludes"},
    };
    for (const Case& c : cases) {
        // The reasons are looked up as English text, so the language is fixed for the run.
        const Result r = runCliInEnglish(withCommand(c.args));
        EXPECT_EQ(r.code, 2) << c.reason;
        // Unlike a bad reading, bad usage prints nothing on standard output, not even an empty
        // line.
        EXPECT_EQ(r.out, "");
        EXPECT_NE(r.err.find(c.reason), std::string::npos) << r.err;
        EXPECT_NE(r.err.find("usage: kelvora-cli diagnose TYPE"), std::string::npos) << r.err;
    }
}

}  // namespace
}  // namespace kelvora::cli
