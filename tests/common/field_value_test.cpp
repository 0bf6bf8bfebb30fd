// SPDX-License-Identifier: MIT
#include "common/field_value.h"

#include <gtest/gtest.h>

#include <limits>
#include <ostream>
#include <string>

namespace kelvora {
namespace {

// Checks that a text is read as the longest number it starts with after leading blanks, and as 0
// where it starts with none. One parameterised test runs over two groups of texts: everyday and
// malformed ones, and ones beyond the range of double, which end at infinity or zero. A separate
// test looks at the prefix itself, before it is converted.
constexpr double kInf = std::numeric_limits<double>::infinity();

struct Case {
    std::string text;
    double value;
};

// The case as its test is named: a long text by its start and its length, so that the names
// stay readable in ctest's list.
std::ostream& operator<<(std::ostream& os, const Case& c) {
    constexpr std::size_t kShown = 24;
    if (c.text.size() <= kShown) return os << '"' << c.text << '"';
    return os << '"' << c.text.substr(0, kShown) << "...\" (" << c.text.size() << " characters)";
}

class FieldValueTest : public testing::TestWithParam<Case> {};

TEST_P(FieldValueTest, reads_the_longest_leading_number) {
    // The comparison is exact, with no tolerance, so the last bit counts. It holds −0.0 equal to
    // 0, so the sign of "-0" is not checked here.
    EXPECT_EQ(fieldValue(GetParam().text), GetParam().value) << '"' << GetParam().text << '"';
}

// An exponent counts only with a digit after it: "1e+" gives 1, while "2E+2x" gives 200. "0x10"
// stops at the x and gives 0.
INSTANTIATE_TEST_SUITE_P(
    Texts, FieldValueTest,
    testing::Values(Case{"", 0}, Case{"   ", 0}, Case{"abc", 0}, Case{"-", 0}, Case{".", 0},
                    Case{"+", 0}, Case{"  12.5  ", 12.5}, Case{"\t7\t", 7}, Case{"+5", 5},
                    Case{"-.5", -0.5}, Case{"5.", 5}, Case{"1.2.3", 1.2}, Case{"12abc", 12},
                    Case{"1 2", 1}, Case{"1e3", 1000}, Case{"1.5E-08", 1.5e-8}, Case{"2E+2x", 200},
                    Case{"1e", 1}, Case{"1e+", 1}, Case{"1D3", 1}, Case{"&H10", 0}, Case{"0x10", 0},
                    Case{"849.900000001", 849.900000001}, Case{"1e-20", 1e-20}, Case{"-0", -0.0}));

// Digits and exponent have to be judged together: in "0.001e310" the exponent alone is out of
// range, but the value is 1e307.
INSTANTIATE_TEST_SUITE_P(
    BeyondTheDoubleRange, FieldValueTest,
    testing::Values(Case{"1e400", kInf}, Case{"-1e400", -kInf},
                    Case{"1" + std::string(400, '0'), kInf}, Case{"1e99999999999999999999", kInf},
                    Case{"1e-400", 0}, Case{"0." + std::string(400, '0') + "1", 0},
                    Case{"1e-99999999999999999999", 0}, Case{"0.001e310", 1e307},
                    // Exponents at the int64 limit, where order + exponent would overflow.
                    Case{"123456e9223372036854775807", kInf},
                    Case{"-123456e9223372036854775807", -kInf},
                    Case{"0.0000001e-9223372036854775807", 0},
                    Case{"0.0000001e-9223372036854775808", 0}));

TEST(LeadingNumber, is_the_prefix_that_is_converted) {
    EXPECT_EQ(leadingNumber("  -1.5e3xyz"), "-1.5e3");
    EXPECT_EQ(leadingNumber("1e+x"), "1");
    EXPECT_EQ(leadingNumber("abc"), "");
}

}  // namespace
}  // namespace kelvora
