#include "common/fixed_format.h"

#include <gtest/gtest.h>

#include <ostream>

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

}  // namespace
}  // namespace kelvora
