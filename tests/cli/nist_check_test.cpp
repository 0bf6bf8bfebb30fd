// SPDX-License-Identifier: MIT
// The self-check against NIST's printed tables as the project ships them: every point of every
// type agrees, by the panels' steps and by the library, and the check is sharp enough to catch
// a coefficient off in its sixth digit, a printed digit changed, and a NIST inverse coefficient
// that the program does not have.
#include "app/cli/nist_check.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <vector>

namespace kelvora::cli {
namespace {

NistTable shippedTable(std::string_view letter) {
    std::string name = "type_" + std::string(letter) + ".tab";
    name[5] = char(name[5] - 'A' + 'a');
    std::ifstream in(KELVORA_NIST_DATA "/" + name, std::ios::binary);
    const auto read = readNistTable(in);
    if (const auto* problem = std::get_if<std::string>(&read)) ADD_FAILURE() << *problem;
    return std::get<NistTable>(read);
}

TEST(NistTables, hold_each_printed_degree_once_and_the_inverses_bands) {
    std::size_t points = 0;
    for (const auto& type : thermocouple::kThermocoupleTypes) {
        const NistTable table = shippedTable(type.letter);
        EXPECT_EQ(table.type, type.letter);
        points += table.points.size();
        for (std::size_t i = 1; i < table.points.size(); ++i)
            EXPECT_EQ(table.points[i].t, table.points[i - 1].t + 1) << type.letter;
        EXPECT_EQ(table.subranges.size(), type.coefficients->inverse.size()) << type.letter;
    }
    EXPECT_EQ(points, 12026u) << "as NIST's README counts them";
    const NistTable k = shippedTable("K");
    EXPECT_EQ(k.points.front().t, -270);
    EXPECT_EQ(k.points.front().emf, "-6.458");
    EXPECT_EQ(k.points.back().t, 1372);
    EXPECT_EQ(k.points.back().emf, "54.886");
    ASSERT_EQ(k.subranges.size(), 3u);
    EXPECT_EQ(k.subranges[1].temperature.low, 0);
    EXPECT_EQ(k.subranges[1].temperature.high, 500);
    EXPECT_EQ(k.subranges[1].band.low, -0.05);
    EXPECT_EQ(k.subranges[1].band.high, 0.04);
    EXPECT_EQ(k.subranges[1].bandDecimals, 2);
    EXPECT_EQ(shippedTable("R").subranges[2].bandDecimals, 4) << "-0.0005 to 0.001";
}

// The inverse's coefficients as NIST prints them, a column a subrange, read to the nearest
// double: the very values of the literals a compiler reads.
TEST(NistTables, hold_each_inverse_sets_voltages_and_coefficients_as_printed) {
    const NistTable k = shippedTable("K");
    ASSERT_EQ(k.subranges.size(), 3u);
    EXPECT_EQ(k.subranges[0].emf.low, -5.891);
    EXPECT_EQ(k.subranges[1].emf.high, 20.644);
    EXPECT_EQ(k.subranges[2].emf.high, 54.886);
    ASSERT_EQ(k.subranges[1].inverse.size(), 10u);
    EXPECT_EQ(k.subranges[1].inverse[1], 2.508355E+01);
    EXPECT_EQ(k.subranges[1].inverse[3], -2.503131E-01);
    EXPECT_EQ(k.subranges[1].inverse[9], -1.052755E-08);
    EXPECT_EQ(k.subranges[2].inverse[0], -1.318058E+02);
    EXPECT_EQ(k.subranges[2].inverse[9], 0.0) << "printed as a zero";
    const NistTable r = shippedTable("R");
    ASSERT_EQ(r.subranges.size(), 4u);
    EXPECT_EQ(r.subranges[3].inverse[0], 3.406177836E+04);
    EXPECT_EQ(r.subranges[3].emf.low, 19.739);
    EXPECT_EQ(r.points[1].value, -0.223) << "R at -49 °C";
    EXPECT_EQ(r.points[1].halfUnit, 0.0005);
}

// A row of coefficients that does not give each subrange its own is no inverse to check by.
TEST(NistTables, an_inverse_without_a_coefficient_for_each_subrange_is_refused) {
    std::istringstream in(
        " ITS-90 Table for type T thermocouple\n"
        " \xB0"
        "C      0      1      2      3      4      5      6      7      8      9     10\n"
        "   0  0.000  0.039  0.078  0.117  0.156  0.195  0.234  0.273  0.312  0.352  0.391\n"
        "Inverse coefficients for type T:\n"
        "Temperature  -200.             0.\n"
        "  Range:        0.           400.\n"
        "  Voltage   -5.603          0.000\n"
        "  Range:     0.000         20.872\n"
        "         0.0000000E+00  0.000000E+00\n"
        "         2.5949192E+01\n"
        "  Error      -0.02          -0.03\n"
        "  Range:      0.04           0.03\n");
    const auto read = readNistTable(in);
    ASSERT_TRUE(std::holds_alternative<std::string>(read));
    EXPECT_EQ(std::get<std::string>(read),
              "no inverse coefficients, a column for each of its 2 subranges");
}

TEST(NistTables, a_table_that_contradicts_itself_is_refused) {
    std::istringstream in(
        " ITS-90 Table for type K thermocouple\n"
        " \xB0"
        "C      0      1      2      3      4      5      6      7      8      9     10\n"
        "   0  0.000  0.039  0.079  0.119  0.158  0.198  0.238  0.277  0.317  0.357  0.397\n"
        "  10  0.398  0.437\n");
    const auto read = readNistTable(in);
    ASSERT_TRUE(std::holds_alternative<std::string>(read));
    EXPECT_EQ(std::get<std::string>(read), "10 °C printed as both 0.397 and 0.398");
}

TEST(NistCheck, every_type_agrees_with_every_printed_point_within_every_band) {
    for (const auto& type : thermocouple::kThermocoupleTypes) {
        const NistTable table = shippedTable(type.letter);
        const TypeCheck check = checkAgainstNist(type, table);
        EXPECT_TRUE(check.within()) << type.letter;
        EXPECT_EQ(check.asPrinted.lowest, double(table.points.size())) << type.letter;
        EXPECT_EQ(check.libraryAsPrinted.lowest, double(table.points.size())) << type.letter;
        for (const Figure& f : check.inverse) {
            EXPECT_GT(f.points, 0u) << type.letter;
            EXPECT_TRUE(f.within())
                << type.letter << " " << f.range.low << ": " << f.lowest << " to " << f.highest;
        }
        ASSERT_EQ(check.inverseCoefficients.size(), table.subranges.size()) << type.letter;
        for (const Figure& f : check.inverseCoefficients) {
            EXPECT_EQ(f.points, 1000u) << type.letter << " " << f.range.low;
            EXPECT_TRUE(f.within()) << type.letter << " " << f.range.low << ": " << f.highest;
            EXPECT_LT(f.band.high, 5e-9) << "the rounding of double precision only";
        }
        EXPECT_LE(check.exact.highest, 1e-9) << type.letter;
        EXPECT_TRUE(check.roundTrip.within()) << type.letter;
        EXPECT_GE(check.roundTrip.points, table.points.size() - 60)
            << type.letter << ": all but the range's ends and B at or below 0 mV";
    }
}

// Half a unit of the printed 0.001 mV over the slope: for K at its narrowest 0.0005 mV over its
// steepest slope, 0.0427 mV/°C.
TEST(NistCheck, the_exact_inverse_is_held_to_half_a_printed_digit_over_the_slope) {
    const TypeCheck k = checkAgainstNist(thermocouple::kThermocoupleTypes[3], shippedTable("K"));
    EXPECT_NEAR(k.roundTrip.ownBands.low, 0.0005 / 0.0427, 0.0003);
    EXPECT_EQ(k.roundTrip.band.high, k.roundTrip.ownBands.high);
    EXPECT_GT(k.roundTrip.ownBands.high, 0.1) << "near -270 °C, where K is flat";
}

// What a change of the tables, not of the program, must show: a printed EMF one digit off
// fails the panel's and the library's match and the exact inverse's round trip; a NIST inverse
// coefficient in its last printed digit fails that set's comparison alone.
struct TableChange {
    const char* what;
    void (*change)(NistTable&);
    bool asPrinted, libraryAsPrinted, roundTrip;
    int failingCoefficientSet;  // −1: none
};

const TableChange kTableChanges[] = {
    {"101 °C printed 4.139",
     [](NistTable& k) { k.points[371].emf = "4.139", k.points[371].value = 4.139; }, false, false,
     false, -1},
    {"d3 above 0 mV -2.503132E-01", [](NistTable& k) { k.subranges[1].inverse[3] = -2.503132E-01; },
     true, true, true, 1},
    {"d8 below 0 mV -5.1920578E-04",
     [](NistTable& k) { k.subranges[0].inverse[8] = -5.1920578E-04; }, true, true, true, 0},
};

TEST(NistCheck, a_changed_printed_value_or_inverse_coefficient_fails_its_figures) {
    for (const TableChange& c : kTableChanges) {
        NistTable k = shippedTable("K");
        ASSERT_EQ(k.points[371].t, 101);
        c.change(k);
        const TypeCheck check = checkAgainstNist(thermocouple::kThermocoupleTypes[3], k);
        EXPECT_FALSE(check.within()) << c.what;
        EXPECT_EQ(check.asPrinted.within(), c.asPrinted) << c.what;
        EXPECT_EQ(check.libraryAsPrinted.within(), c.libraryAsPrinted) << c.what;
        EXPECT_EQ(check.roundTrip.within(), c.roundTrip) << c.what;
        for (std::size_t set = 0; set < check.inverseCoefficients.size(); ++set)
            EXPECT_EQ(check.inverseCoefficients[set].within(), int(set) != c.failingCoefficientSet)
                << c.what << ", set " << set;
    }
}

// Type K's c3 above 0 °C, −0.994575928740E-07, off by one in its sixth digit.
TEST(NistCheck, a_wrong_coefficient_makes_the_check_fail) {
    const thermocouple::ThermocoupleType& k = thermocouple::kThermocoupleTypes[3];
    std::vector<double> c3Wrong(k.coefficients->forward[0].coefficients.begin(),
                                k.coefficients->forward[0].coefficients.end());
    c3Wrong[3] = -0.994576928740E-07;
    std::vector<thermocouple::CoefficientSet> forward(k.coefficients->forward.begin(),
                                                      k.coefficients->forward.end());
    forward[0].coefficients = c3Wrong;
    const thermocouple::TypeTable table{forward, k.coefficients->inverse,
                                        k.coefficients->writesExponential};
    thermocouple::ThermocoupleType wrong = k;
    wrong.coefficients = &table;

    const TypeCheck check = checkAgainstNist(wrong, shippedTable("K"));
    EXPECT_FALSE(check.within());
    EXPECT_FALSE(check.asPrinted.within());
    EXPECT_LT(check.asPrinted.lowest, 1643) << "points printed otherwise";
}

// A band is read to the digit it is stated to: −0.0205 lies within "−0.02", −0.0251 does not.
TEST(NistCheck, a_band_holds_a_figure_that_rounds_into_it_at_its_last_stated_digit) {
    Figure f{{0, 1}, 10, -0.0205, 0.0304, {-0.02, 0.03}, 2};
    EXPECT_TRUE(f.within());
    f.lowest = -0.0251;
    EXPECT_FALSE(f.within());
    f = {{0, 1}, 10, -0.0207, 0.0304, {-0.02, 0.03}, 3};
    EXPECT_FALSE(f.within()) << "to a finer digit";
    f.points = 0;
    EXPECT_FALSE(f.within()) << "a figure over no point checks nothing";
    f = {{0, 1}, 10, -0.01, 0.01, {-0.2, 0.2}};
    EXPECT_TRUE(f.within());
    f.beyondOwnBand = 1;
    EXPECT_FALSE(f.within()) << "one point outside the narrower band it was given";
}

}  // namespace
}  // namespace kelvora::cli
