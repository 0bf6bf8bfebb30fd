// SPDX-License-Identifier: MIT
#include "tables/row_value.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <random>
#include <string>
#include <vector>

#include "common/field_value.h"
#include "common/fixed_format.h"

namespace kelvora::table {
namespace {

TEST(RowValueText, is_short_and_reads_back_as_the_same_value) {
    EXPECT_EQ(rowValueText(-198), "-198");
    EXPECT_EQ(rowValueText(0.5), "0.5");
    EXPECT_EQ(rowValueText(1e-20), "1e-20");
    EXPECT_EQ(rowValueText(849.900000001), "849.900000001");
    EXPECT_EQ(rowValueText(1e21), "1e+21");
    double sum = -200;
    for (int i = 0; i < 10500; ++i, sum += double(0.1f)) {
        const double back = fieldValue(rowValueText(sum));
        ASSERT_NEAR(back, sum, std::abs(sum) * 1e-14 + 1e-300) << rowValueText(sum);
    }
    for (double v : {1e-20, 849.900000001, 123.456, -0.0001, 3904.8})
        EXPECT_EQ(fieldValue(rowValueText(v)), v) << rowValueText(v);
}

// Random values of every magnitude, the rows of tables as they accumulate, and the doubles
// beside each power of ten and halfway point of the digits and of the decimals: where a quick
// path and the exact one may part.
std::vector<double> valuesOfEveryKind() {
    std::vector<double> values;
    std::mt19937_64 random(20261222);
    std::uniform_real_distribution<double> exponent(-6, 16), mantissa(1, 10);
    for (int i = 0; i < 2'000'000; ++i)
        values.push_back((i % 2 ? -1 : 1) * mantissa(random) *
                         std::pow(10.0, int(exponent(random))));
    for (const float step : {0.001f, 0.01f, 0.1f, 0.005f, 0.3f}) {
        double row = -270;
        for (int i = 0; i < 200'000; ++i, row += double(step)) values.push_back(row);
    }
    double row = -200;  // the million-row Pt100 table
    for (int i = 0; i < 1'050'001; ++i, row += double(0.001f)) values.push_back(row);
    for (int e = -6; e <= 16; ++e)
        for (double base : {1.0, 9.99999999999999, 9.999999999999995, 1.00000000000005, 5.0}) {
            const double v = base * std::pow(10.0, e);
            for (double w : {v, std::nextafter(v, 0.0), std::nextafter(v, INFINITY)})
                values.insert(values.end(), {w, -w});
        }
    // Halfway points of the first column's decimals, where the 15 digits decide: 1.005 is
    // 1.00499999999999989… and prints 1.01.
    for (double halfway : {1.005, 0.125, 2.5, 18.5205, 138.5055, 0.0005, 849.995, 1234.5675})
        for (double below = halfway, above = halfway; below > halfway * (1 - 1e-14);
             below = std::nextafter(below, 0.0), above = std::nextafter(above, INFINITY))
            values.insert(values.end(), {below, -below, above, -above});
    // Doubles whose 16th digit is an exact 5, halfway between two texts.
    values.insert(values.end(), {1234.000244140625, 100000000000000.5, 12345678901234.25});
    values.insert(values.end(), {0.0, -0.0, 1e-4, 1e15, 999999999999999.4, 0.1, 849.99});
    return values;
}

// The text is printf's %.15g, byte for byte.
TEST(RowValueText, is_printfs_fifteen_digits_for_every_value) {
    const auto printed = [](double v) {
        char buffer[64];
        std::snprintf(buffer, sizeof buffer, "%.15g", v);
        return std::string(buffer);
    };
    for (double v : valuesOfEveryKind())
        ASSERT_EQ(rowValueText(v), printed(v)) << std::hexfloat << v;
}

// Bit for bit, the sign of zero included: the rows convert this in place of the text.
TEST(RowValueRead, is_the_double_the_field_reads_from_the_text_for_every_value) {
    std::size_t readOtherwise = 0;  // rows whose text reads as another double than their own
    for (double v : valuesOfEveryKind()) {
        const double read = fieldValue(rowValueText(v));
        ASSERT_EQ(std::signbit(rowValueRead(v)), std::signbit(read)) << std::hexfloat << v;
        ASSERT_EQ(rowValueRead(v), read) << std::hexfloat << v;
        readOtherwise += read != v;
    }
    // Else the test would not tell the read value from the running one.
    EXPECT_GT(readOtherwise, 1'000'000u);
}

// The panel's field is given the read value's text, which must be the running value's.
TEST(RowValueRead, keeps_the_text_of_the_running_value) {
    for (double v : valuesOfEveryKind())
        ASSERT_EQ(rowValueText(rowValueRead(v)), rowValueText(v)) << std::hexfloat << v;
}

// Both of a row's uses from its one rounding: the read value, and the first column as
// formatFixed writes it, at every number of decimals it takes.
TEST(RowValue, is_the_read_value_and_formatFixeds_column) {
    for (double v : valuesOfEveryKind())
        for (int decimals = 0; decimals <= 4; ++decimals) {
            const RowValue row = rowValue(v, decimals);
            ASSERT_EQ(row.column, formatFixed(v, decimals))
                << std::hexfloat << v << " " << decimals;
            ASSERT_EQ(std::bit_cast<std::uint64_t>(row.read),
                      std::bit_cast<std::uint64_t>(rowValueRead(v)))
                << std::hexfloat << v;
        }
}

}  // namespace
}  // namespace kelvora::table
