// SPDX-License-Identifier: MIT
// kelvora-cli beyond the window: reference junction, units, calibrated sensors, exact
// inverses, open table formats and the type list.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "common/fixed_format.h"
#include "rtd/rtd_formula.h"
#include "rtd/rtd_types.h"
#include "tests/cli/run_cli.h"
#include "tests/support/temporary_directory.h"
#include "thermocouple/thermocouple_catalogue.h"

namespace kelvora::cli {
namespace {

// Puts the subcommand in front of the arguments, so callers list only what follows "convert". The
// exit check is an EXPECT and does not stop the test: after a failed run the text still comes
// back, and the caller's comparison fails beside the message from standard error.
std::string convertOne(std::vector<std::string> args) {
    args.insert(args.begin(), "convert");
    const Result r = runCli(args);
    EXPECT_EQ(r.code, 0) << r.err;
    // Drops the last character without looking at it, so a conversion is taken to print one line
    // that ends in a newline. A second line would stay in the text and fail the comparison.
    return r.out.empty() ? r.out : r.out.substr(0, r.out.size() - 1);
}

struct Example {
    std::vector<std::string> args;
    const char* printed;
};

TEST(ConvertOptions, every_example_prints_what_the_manual_says) {
    // K gives 4.096 mV at 100 °C from a junction at 0 °C; a junction at 25 °C takes off about
    // 1.000 mV, which leaves 3.096. Going back, 3.096 with that junction gives 99.97 where a plain
    // 4.096 gives 99.96, and 100.00 against 99.99 with --exact: the junction's EMF is added
    // unrounded, so the sum is a little above 4.096. 373.15 K is 100 °C.
    const Example examples[] = {
        {{"K", "--temp", "100", "--cj", "25"}, "3.096"},
        {{"K", "--emf", "3.096", "--cj", "25"}, "99.97"},
        {{"K", "--emf", "3.096", "--cj", "25", "--exact"}, "100.00"},
        {{"K", "--temp", "212", "--unit", "F"}, "4.096"},
        {{"K", "--emf", "4.096", "--unit", "F"}, "211.93"},
        {{"Pt100", "--temp", "373.15", "--unit", "K"}, "138.506"},
        {{"Pt1000", "--cvd", "1000,3.9083e-3,-5.775e-7,-4.183e-12", "--temp", "-200"}, "185.201"},
        {{"K", "--emf", "4.096", "--exact"}, "99.99"},
        {{"K", "--emf", "4.096"}, "99.96"},
    };
    for (const Example& e : examples)
        EXPECT_EQ(convertOne(e.args), e.printed) << e.args[0] << " " << e.args[1];
}

TEST(ConvertOptions, a_reference_junction_in_fahrenheit_combines_with_the_exact_inverse) {
    // --unit governs both --temp and --cj: 212 °F is 100 °C and 77 °F is 25 °C, so the EMF must
    // equal the Celsius example's 3.096.
    EXPECT_EQ(convertOne({"K", "--temp", "212", "--cj", "77", "--unit", "F"}), "3.096");
    EXPECT_EQ(convertOne({"K", "--emf", "3.096", "--cj", "77", "--unit", "F", "--exact"}),
              "212.00");
    EXPECT_EQ(convertOne({"K", "--emf", "3.096", "--cj", "77", "--unit", "F"}), "211.94")
        << "the standard inverse without --exact";
    // A reading of zero means that both ends are equally warm, so the answer is the junction's own
    // temperature, here 0 °C written in kelvin.
    EXPECT_EQ(convertOne({"T", "--emf", "0", "--cj", "273.15", "--unit", "K", "--exact"}),
              "273.15");
}

TEST(ConvertOptions, limits_are_checked_in_celsius_and_refusals_name_the_range) {
    Result r = runCliInEnglish({"convert", "K", "--temp", "2600", "--unit", "F"});  // 1426.7 °C
    // A value outside the range still prints an empty line on standard output, and the message
    // goes to standard error. The limits in it are converted for display: −270 °C is −454 °F and
    // 1372 °C is 2501.6 °F.
    EXPECT_EQ(r.code, kExitMessage);
    EXPECT_EQ(r.out, "\n");
    EXPECT_EQ(r.err, "kelvora-cli: the temperature 2600 °F is outside K's −454…2501.6 °F\n");
    // The standard inverse's limits are −5.891 and 54.886 mV from 0 °C. The message moves them by
    // the junction's 2.023 mV, giving −7.914 and 52.863, so they compare directly with the reading
    // the user typed.
    r = runCliInEnglish({"convert", "K", "--emf", "54", "--cj", "50"});  // 54 + 2.023 mV
    EXPECT_EQ(r.err,
              "kelvora-cli: the EMF 54 mV is outside the −7.914…52.8629 mV of K's standard "
              "inverse with the reference junction at 50 °C\n");
    // 1000 would be above the limit of 850 if it were compared before the conversion from kelvin,
    // so this run fails when the order is swapped.
    r = runCliInEnglish(
        {"convert", "Pt100", "--temp", "1000", "--unit", "K"});  // 726.85 °C: inside
    EXPECT_EQ(r.code, 0);
    // 1200 K is 926.85 °C, above 850 °C; the limits shown are −200 and 850 with 273.15 added.
    r = runCliInEnglish({"convert", "Pt100", "--temp", "1200", "--unit", "K"});
    EXPECT_EQ(r.out, "\n") << "no resistance, not the panel's 0.000";
    EXPECT_EQ(r.err, "kelvora-cli: the temperature 1200 K is outside Pt100's 73.15…1123.15 K\n");
}

// Each case once gave a wrong number or a refusal where there is an answer.
TEST(ConvertOptions, answers_where_an_answer_exists_and_refuses_where_none_does) {
    struct Case {
        std::vector<std::string> args;
        int code;
        const char* out;
        const char* err;  // a part of the message
    };
    // With B and C zero the formula is a straight line: (110/100 − 1)/3.9083e-3 is 25.59 °C, with
    // or without --exact. The temperatures 1123.15 K, −328 °F and 1645.15 K are exact range ends,
    // 850, −200 and 1372 °C, so the limits are inclusive after conversion. K's −6.404 mV lies
    // below the standard inverse's −5.891 and needs --exact. Two kinds of refusal follow: a value
    // without an answer gives kExitMessage and an empty line, while an unusable calibration or
    // junction gives kExitUsage and no output at all.
    const Case cases[] = {
        {{"Pt100", "--cvd", "100,3.9083e-3,-5.775e-7,0", "--res", "90"}, 0, "-25.49\n", ""},
        {{"Pt100", "--cvd", "100,3.9083e-3,0,0", "--res", "110"}, 0, "25.59\n", ""},
        {{"Pt100", "--cvd", "100,3.9083e-3,0,0", "--res", "110", "--exact"}, 0, "25.59\n", ""},
        {{"Pt100", "--temp", "1123.15", "--unit", "K"}, 0, "390.481\n", ""},
        {{"Pt100", "--temp", "-328", "--unit", "F"}, 0, "18.520\n", ""},
        {{"K", "--temp", "1645.15", "--unit", "K"}, 0, "54.886\n", ""},
        {{"K", "--emf", "-6.404", "--exact"}, 0, "-250.08\n", ""},
        {{"T", "--emf", "-6.2", "--exact"}, 0, "-253.29\n", ""},
        {{"B", "--emf", "0.1", "--exact"}, 0, "155.36\n", ""},
        {{"Pt100", "--res", "800", "--exact"},
         kExitMessage,
         "\n",
         "the resistance 800 Ω is outside Pt100's 18.5179…390.4825 Ω (−200…850 °C)"},
        {{"R", "--emf", "21.103", "--exact"},
         kExitMessage,
         "\n",
         "the EMF 21.103 mV is outside R's −0.2264…21.1027 mV (−50…1768.1 °C)"},
        {{"Cu100", "--res", "200", "--exact"}, kExitMessage, "\n", "is outside Cu100's"},
        {{"B", "--emf", "0", "--exact"}, kExitMessage, "\n", "has two temperatures"},
        {{"Pt100", "--cvd", "100,-3.9e-3,0,0", "--res", "90", "--exact"},
         kExitUsage,
         "",
         "the calibration's A = −0.0039 makes R(t) fall"},
        {{"Pt100", "--cvd", "100,0,0,0", "--res", "100", "--exact"},
         kExitUsage,
         "",
         "the calibration's A = 0"},
        {{"Pt100", "--cvd", "100,3.9083e-3,-5.775e-7,-1", "--temp", "-100"},
         kExitUsage,
         "",
         "the calibration's C = −1 makes R(t) fall to"},
        {{"Pt100", "--cvd", "100,3.9083e-3,1e300,0", "--temp", "10"},
         kExitUsage,
         "",
         "the calibration's B = 1e+300"},
        {{"Pt100", "--cvd", "0,3.9083e-3,-5.775e-7,0", "--temp", "10"},
         kExitUsage,
         "",
         "R0 = 0 Ω must be above 0 Ω"},
        {{"K", "--temp", "100", "--cj", "2000"},
         kExitUsage,
         "",
         "kelvora-cli: the reference junction 2000 °C is outside K's −270…1372 °C\n"},
        {{"K", "--emf", "1", "--cj", "3000", "--unit", "F"},
         kExitUsage,
         "",
         "the reference junction 3000 °F is outside K's −454…2501.6 °F"},
    };
    for (const Case& c : cases) {
        std::vector<std::string> args = c.args;
        args.insert(args.begin(), "convert");
        const Result r = runCliInEnglish(args);
        EXPECT_EQ(r.code, c.code) << c.args[0] << " " << c.args[2] << ": " << r.err;
        EXPECT_EQ(r.out, c.out) << c.args[0] << " " << c.args[2];
        // The expected message is searched for as a part of the text. Successful cases give an
        // empty one, which is found in any text, so the code and the output decide those.
        EXPECT_NE(r.err.find(c.err), std::string::npos) << r.err;
    }
}

// R on a grid of 0.01 °C goes back to its temperature and on to the same R.
TEST(ConvertOptions, exact_inverses_round_trip_resistance_to_temperature_and_back) {
    // The same four numbers appear as text for the command line and as coefficients for the
    // formula that supplies the expected values. Change both together.
    const std::string cvd = "100.0123,3.9080e-3,-5.780e-7,-4.180e-12";
    const rtd::RtdCoefficients certificate{100.0123, 3.9080e-3, -5.780e-7, -4.180e-12,
                                           rtd::FormulaForm::Platinum};
    const rtd::RtdCoefficients copper =
        rtd::standardCoefficients(rtd::kRtdTypes[rtd::findRtdType("Cu100")]);
    // The temperatures lie on both sides of 0 °C, where the platinum formula changes form, and
    // close to the ends of −200 and 850 °C.
    for (double t : {-199.87, -40.05, 0.01, 123.45, 849.99}) {
        // The resistance is rounded before it goes back in, which the grid allows: near 0 °C a
        // step of 0.01 °C is about 0.0039 Ω, while rounding to three decimals moves R by at most
        // 0.0005 Ω.
        const std::string R = formatSignal(rtd::resistanceAt(certificate, t));
        const std::string back = convertOne({"Pt100", "--cvd", cvd, "--exact", "--res", R});
        EXPECT_EQ(back, formatTemperature(t)) << R;
        EXPECT_EQ(convertOne({"Pt100", "--cvd", cvd, "--temp", back}), R);
    }
    for (double t : {-49.99, -12.34, 77.77, 149.99}) {
        const std::string R = formatSignal(rtd::resistanceAt(copper, t));
        EXPECT_EQ(convertOne({"Cu100", "--exact", "--res", R}), formatTemperature(t)) << R;
    }
}

TEST(ConvertOptions, misfits_and_malformed_values_are_bad_usage) {
    // Some of these are well-formed options on a sensor they do not fit, such as a junction for a
    // resistance thermometer or --cvd for copper or a thermocouple. The others are an unknown
    // unit, a word for a number and an option whose value is absent.
    const std::vector<std::vector<std::string>> bad = {
        {"convert", "Pt100", "--cj", "25", "--temp", "1"},
        {"convert", "Cu50", "--cvd", "50,4e-3,1e-7,1e-9", "--temp", "1"},
        {"convert", "K", "--cvd", "50,4e-3,1e-7,1e-9", "--temp", "1"},
        {"convert", "Pt100", "--unit", "R", "--temp", "1"},
        {"convert", "K", "--cj", "warm", "--temp", "1"},
        {"convert", "K", "--temp", "1", "--cj"},
    };
    for (const auto& args : bad) EXPECT_EQ(runCli(args).code, kExitUsage) << args[2];
    // The message must give the position and the text of the bad number, since the four arrive as
    // one argument.
    const Result r = runCli({"convert", "Pt100", "--cvd", "100,3.9e-3,abc,1", "--temp", "1"});
    EXPECT_NE(r.err.find("the 3rd number 'abc' is not a number"), std::string::npos) << r.err;
    EXPECT_NE(
        runCli({"convert", "Pt100", "--cvd", "100,1,2", "--temp", "1"}).err.find("four numbers"),
        std::string::npos);
}

TEST(TableOptions, a_csv_table_names_its_columns_with_their_units) {
    // Start, end and step are all in the chosen unit: 34 °F is 1.11 °C, and 1.11 × 0.39083 gives
    // the 0.434 Ω above 100.
    const Result r = runCli({"table", "Pt100", "R(t)", "32", "36", "2", "--unit", "F", "--format",
                             "csv", "--out", "-"});
    EXPECT_EQ(r.code, 0) << r.err;
    EXPECT_EQ(r.out, "t/°F,R/Ω\n32.00,100.000\n34.00,100.434\n36.00,100.868\n");
    // Equal start and end make one row, and 99.96 is what convert prints for 4.096 mV without
    // --exact.
    const Result emf =
        runCli({"table", "K", "t(E)", "4.096", "4.096", "1", "--format", "csv", "--out", "-"});
    EXPECT_EQ(emf.out, "E/mV,t/°C\n4.096,99.96\n") << "the window's rows without options";
}

// The window writes a thermocouple table that falls as its headers alone; with options a
// falling range is refused for every type, so no empty table passes for one. A range of one
// value is a table of one row.
TEST(TableOptions, a_falling_range_is_refused_for_every_type) {
    for (const char* type : {"K", "Pt100"}) {
        const char* kind = std::string_view(type) == "K" ? "E(t)" : "R(t)";
        const Result falling =
            runCliInEnglish({"table", type, kind, "50", "10", "1", "--unit", "F", "--out", "-"});
        EXPECT_EQ(falling.code, kExitMessage) << type;
        EXPECT_EQ(falling.out, "") << type;
        EXPECT_NE(falling.err.find("start 50 lies above its end 10"), std::string::npos)
            << falling.err;
        const Result one = runCliInEnglish(
            {"table", type, kind, "50", "50", "1", "--unit", "F", "--format", "csv", "--out", "-"});
        EXPECT_EQ(one.code, 0) << type << ": " << one.err;
    }
}

// A range that could never end is refused before a row: an end beyond every number (whose text
// would read as 0, and pass), and a step lost beside the values it is added to.
TEST(TableOptions, a_range_whose_rows_would_never_end_is_refused) {
    // The literal 1e400 is too large for a double and is treated as infinity. In the last case
    // neighbouring doubles near 1e12 are about 0.00012 apart, so adding 0.00002 rounds back to the
    // same value and the rows would never pass the end. It is refused even though start and end
    // are equal.
    const struct {
        std::vector<std::string> arguments;
        const char* said;
    } cases[] = {
        {{"Pt100-3926", "R(t)", "-1e400", "100", "1"}, "temperature −inf °C is outside"},
        {{"Pt100-3926", "R(t)", "0", "1e400", "1"}, "temperature inf °C is outside"},
        {{"K", "E(t)", "0", "1e400", "1", "--exact"}, "temperature inf °C is outside"},
        {{"NTC-beta", "t(R)", "1e12", "1e12", "0.00002", "--coef", "1e10,3950,25,-55,150"},
         "step 2e-05 added to 1000000000000 leaves it as it is"},
    };
    for (const auto& c : cases) {
        std::vector<std::string> arguments{"table"};
        arguments.insert(arguments.end(), c.arguments.begin(), c.arguments.end());
        arguments.insert(arguments.end(), {"--out", "-"});
        const Result r = runCliInEnglish(arguments);
        EXPECT_EQ(r.code, kExitMessage) << c.said;
        EXPECT_EQ(r.out, "") << c.said;
        EXPECT_NE(r.err.find(c.said), std::string::npos) << r.err;
    }
}

TEST(TableOptions, an_option_shows_in_the_title_and_the_units_in_the_headers) {
    test::TemporaryDirectory directory;
    const std::string path = directory.filePath("k.txt");
    const Result r = runCli({"table", "K", "E(t)", "0", "2", "1", "--cj", "25", "--out", path});
    ASSERT_EQ(r.code, 0) << r.err;
    // With a file as target, standard output carries only the path. The table's content is
    // therefore examined through a second run with "-".
    EXPECT_EQ(r.out, path + "\n");
    const Result shown = runCli({"table", "K", "E(t)", "0", "2", "1", "--cj", "25", "--out", "-"});
    EXPECT_EQ(shown.out.substr(0, 2), "\r\n");
    EXPECT_NE(shown.out.find(" 0.00\t -1.000"), std::string::npos) << "E(0) - E(25)";
    // "参考温度25℃" in GBK: the junction, stated once
    EXPECT_NE(shown.out.find("\xB2\xCE\xBF\xBC\xCE\xC2\xB6\xC8"
                             "25\xA1\xE6"),
              std::string::npos);
    const Result fahrenheit =
        runCli({"table", "Pt100", "R(t)", "32", "34", "2", "--unit", "F", "--out", "-"});
    EXPECT_NE(fahrenheit.out.find(" (\xA8\x48) \t (\xA6\xB8)"), std::string::npos)
        << "(℉) in the header";
}

TEST(TypesCommand, lists_every_type_from_the_catalogues) {
    const Result r = runCli({"types"});
    ASSERT_EQ(r.code, 0);
    std::istringstream lines(r.out);
    std::vector<std::string> rows;
    for (std::string line; std::getline(lines, line);) rows.push_back(line);
    // ASSERT rather than EXPECT, so that a short list ends the test before rows are indexed. The
    // count is strictly greater because the output has more lines than the two catalogues have
    // types.
    ASSERT_GT(rows.size(), thermocouple::kThermocoupleTypes.size() + rtd::kRtdTypes.size());
    // The indexes 3 and 9 follow the catalogues' order, so a type inserted earlier moves them. K's
    // row ends in a tab because its last column is empty; Pt100 lists there the coefficients that
    // --cvd takes.
    EXPECT_EQ(rows[3],
              "K\tthermocouple\t-270..1372 °C\t-5.891..54.886 mV\tK型热电偶分度表\t"
              "NIST Monograph 175, IEC 60584-1\t");
    EXPECT_EQ(rows[9],
              "Pt100\tresistance thermometer\t-200..850 °C\t18.52..390.48 Ω\tPt100热电阻分度表\t"
              "IEC 60751:2008\tR0,A,B,C");
}

}  // namespace
}  // namespace kelvora::cli
