// SPDX-License-Identifier: MIT
#include "common/fixed_format.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <iomanip>
#include <ostream>
#include <random>
#include <string>

namespace kelvora {
namespace {

struct Case {
    double value;
    int decimals;
    const char* text;
};

std::ostream& operator<<(std::ostream& os, const Case& c) {
    return os << c.value << " to " << c.decimals << " decimals";
}

class FixedFormatTest : public testing::TestWithParam<Case> {};

TEST_P(FixedFormatTest, rounds_the_15_digit_form_half_away_from_zero) {
    const Case& c = GetParam();
    EXPECT_EQ(formatFixed(c.value, c.decimals), c.text) << c.value;
}

INSTANTIATE_TEST_SUITE_P(
    Values, FixedFormatTest,
    testing::Values(
        // Pt100 at 100 °C: 138.5055 by the formula, 138.50549999999998 as computed.
        Case{138.50549999999998, 3, "138.506"}, Case{0.125, 2, "0.13"}, Case{-0.125, 2, "-0.13"},
        Case{0.0005, 3, "0.001"}, Case{2.675, 2, "2.68"}, Case{9.9995, 3, "10.000"},
        Case{999.995, 2, "1000.00"}, Case{4.0964, 3, "4.096"}, Case{0, 3, "0.000"},
        Case{0, 2, "0.00"}, Case{-0.0, 2, "0.00"}, Case{-0.0001, 3, "0.000"},
        Case{-0.004, 2, "0.00"}, Case{-0.005, 2, "-0.01"}, Case{1e-20, 3, "0.000"},
        Case{0.3, 2, "0.30"}, Case{-200, 2, "-200.00"}, Case{-200, 0, "-200"}, Case{850, 0, "850"},
        Case{0.5, 0, "1"}, Case{123456789012345678.0, 2, "123456789012346000.00"},
        Case{18.52008, 3, "18.520"}, Case{-5.891, 3, "-5.891"}));

// The definition written out plainly: the value's decimal form at 15 significant digits
// (printf's %.14e, correctly rounded), then rounded half away from zero to `decimals` places.
std::string byDefinition(double value, int decimals) {
    char scientific[40];
    std::snprintf(scientific, sizeof scientific, "%.14e", std::fabs(value));
    const std::string digits = std::string(1, scientific[0]) + std::string(scientific + 2, 14);
    const int kept = std::atoi(scientific + 17) + 1 + decimals;
    std::string units;
    if (kept >= 15) {
        units = digits + std::string(std::size_t(kept - 15), '0');
    } else if (kept >= 0) {
        units = digits.substr(0, std::size_t(kept));
        if (digits[std::size_t(kept)] >= '5') {
            int i = kept - 1;
            for (; i >= 0 && units[std::size_t(i)] == '9'; --i) units[std::size_t(i)] = '0';
            if (i < 0)
                units.insert(units.begin(), '1');
            else
                ++units[std::size_t(i)];
        }
    }
    if (units.size() < std::size_t(decimals) + 1) units.insert(0, decimals + 1 - units.size(), '0');
    const bool zero = units.find_first_not_of('0') == std::string::npos;
    std::string text = value < 0 && !zero ? "-" : "";
    text.append(units, 0, units.size() - std::size_t(decimals));
    if (decimals > 0) text.append(".").append(units, units.size() - std::size_t(decimals));
    return text;
}

// Values drawn at random over the fields' ranges and beyond, and values on and beside the
// halfway points of each decimal, where the 15-digit step decides.
TEST(FixedFormat, gives_its_definition_for_values_anywhere_and_beside_every_halfway_point) {
    std::mt19937_64 random(20261222);
    std::uniform_real_distribution<double> field(-2000, 4000);
    std::uniform_int_distribution<int> magnitude(-12, 14);
    const auto agree = [](double value) {
        for (int decimals : {0, 1, 2, 3, 4})
            ASSERT_EQ(formatFixed(value, decimals), byDefinition(value, decimals))
                << std::setprecision(17) << value << " to " << decimals;
    };
    for (int i = 0; i < 40000; ++i) {
        const double v = field(random);
        agree(v);
        agree(v * std::pow(10.0, magnitude(random)));
        const double halfway = std::round(v * 1000) / 1000 + 0.0005;
        agree(halfway);
        agree(std::nextafter(halfway, 0.0));
        agree(std::nextafter(halfway, 1e300));
    }
    for (int k = -4096; k <= 4096; ++k) agree(k / 32.0);  // exact binary halves and quarters
}

struct StepCase {
    double halfway;  // a halfway point of the last decimal
    int decimals;
};

std::ostream& operator<<(std::ostream& os, const StepCase& c) {
    return os << std::setprecision(17) << c.halfway << " at " << c.decimals << " decimals";
}

class PrintedStepTest : public testing::TestWithParam<StepCase> {};

// The doubles where the text really changes lie half a unit of the 15th digit below the
// halfway point (1.0005 − 5e-15): both of them are near it even at no distance, and a value
// farther away is near only when the distance reaches the step.
TEST_P(PrintedStepTest, finds_the_step_where_the_15_digits_round_not_the_halfway_point) {
    const StepCase c = GetParam();
    const auto text = [&](double v) { return formatFixed(v, c.decimals); };
    const double outside = c.halfway - std::copysign(1e-9, c.halfway);
    double below = outside, above = c.halfway + std::copysign(1e-9, c.halfway);
    const std::string first = text(below);
    ASSERT_NE(first, text(above));
    while (std::nextafter(below, above) != above) {
        const double middle = below + (above - below) / 2;
        (text(middle) == first ? below : above) = middle;
    }
    EXPECT_TRUE(printsOtherwiseWithin(below, 0, c.decimals));
    EXPECT_TRUE(printsOtherwiseWithin(above, 0, c.decimals));
    EXPECT_FALSE(printsOtherwiseWithin(outside, 0.9e-9, c.decimals));
    EXPECT_TRUE(printsOtherwiseWithin(outside, 1.1e-9, c.decimals));
}

INSTANTIATE_TEST_SUITE_P(HalfwayPoints, PrintedStepTest,
                         testing::Values(StepCase{0.0005, 3}, StepCase{1.0005, 3},
                                         StepCase{-6.2575, 3}, StepCase{9.9995, 3},
                                         StepCase{54.8865, 3}, StepCase{0.005, 2},
                                         StepCase{-269.995, 2}, StepCase{1767.995, 2},
                                         StepCase{123.455, 2}));

}  // namespace
}  // namespace kelvora
