// SPDX-License-Identifier: MIT
// The self-check against NIST's printed tables as the project ships them: every point of every
// type agrees, and the check is sharp enough to catch a coefficient off in its sixth digit.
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
        for (const Figure& f : check.inverse) {
            EXPECT_GT(f.points, 0u) << type.letter;
            EXPECT_TRUE(f.within())
                << type.letter << " " << f.range.low << ": " << f.lowest << " to " << f.highest;
        }
        EXPECT_LE(check.exact.highest, 1e-9) << type.letter;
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
}

}  // namespace
}  // namespace kelvora::cli
