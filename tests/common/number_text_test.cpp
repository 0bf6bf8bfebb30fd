// SPDX-License-Identifier: MIT
#include "common/number_text.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cstdio>

namespace kelvora {
namespace {

// Checks how doubles become text for several uses: texts that read back as the same double, texts
// rounded to a number of digits or decimals, and range ends rounded inwards. Negative zero is
// treated differently among them: the exact text keeps its sign, while short texts and range ends
// drop it.
TEST(NumberText, the_exact_text_is_the_shortest_that_reads_back) {
    struct Case {
        double value;
        const char* text;
    };
    const Case cases[] = {
        {0.1, "0.1"},
        {2000, "2000"},
        {-0.0, "-0"},
        {1e-300, "1e-300"},
        {0.0039083, "0.0039083"},
        {-5.775e-07, "-5.775e-07"},
        {1e21, "1e+21"},
        {-DBL_MIN, "-2.2250738585072014e-308"},
        {0.1 + 0.2, "0.30000000000000004"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(exactText(c.value), c.text);
        // Equality of doubles cannot tell −0.0 from 0, so only the text comparison above checks
        // that sign.
        EXPECT_EQ(std::stod(exactText(c.value)), c.value) << c.text;
    }
}

TEST(NumberText, significant_digits_are_written_as_printf_writes_them) {
    const double values[] = {0.0038505500000001, 1e6,      2501.6, -270, 1372, -0.0,
                             123456.5,           9.9999996};
    for (int digits : {1, 3, 6, 15})
        for (double value : values) {
            char expected[64];
            // %g drops trailing zeros and turns to an exponent when the digits do not reach the
            // units: 2501.6 to 3 digits is "2.5e+03".
            std::snprintf(expected, sizeof expected, "%.*g", digits, value);
            EXPECT_EQ(significantText(value, digits), expected) << value << " to " << digits;
        }
    EXPECT_EQ(significantText(0.0038505500000001, 6), "0.00385055");
}

TEST(NumberText, a_short_text_is_the_fixed_pattern_without_trailing_zeros) {
    struct Case {
        double value;
        int decimals;
        const char* text;
    };
    // 138.50549999999998 lies just below the halfway point, yet must give 138.506, where printf's
    // %.3f gives 138.505. Zeros are dropped only after the point, so 100 stays "100".
    const Case cases[] = {
        {33.333333, 2, "33.33"},
        {12.5, 2, "12.5"},
        {100, 2, "100"},
        {-270, 6, "-270"},
        {-0.001, 2, "0"},
        {0.005, 2, "0.01"},
        {138.50549999999998, 3, "138.506"},
        {2501.6, 0, "2502"},
    };
    for (const Case& c : cases) EXPECT_EQ(shortText(c.value, c.decimals), c.text) << c.value;
}

TEST(NumberText, messages_print_the_minus_sign) {
    // The expected sign is U+2212, not the ASCII hyphen.
    EXPECT_EQ(withMinusSign("-6.458"), "−6.458");
    EXPECT_EQ(withMinusSign("6.458"), "6.458");
    EXPECT_EQ(withMinusSign("1e-06"), "1e-06") << "only a leading hyphen";
    EXPECT_EQ(withMinusSign(""), "");
}

TEST(NumberText, range_ends_are_rounded_inwards_but_stay_on_the_grid) {
    struct Case {
        Limits range;
        int decimals;
        TrailingZeros zeros;
        const char* low;
        const char* high;
    };
    // The low end is rounded up and the high end down, so that a printed limit is itself within
    // the range. 21.10267 to 3 decimals is 21.102 as a high end; the nearest value, 21.103, would
    // lie outside.
    const Case cases[] = {
        {{0, 21.10267}, 3, TrailingZeros::Dropped, "0", "21.102"},
        {{21.10267, 21.2}, 4, TrailingZeros::Dropped, "21.1027", "21.2"},
        // 5.891 is 58909.999… ten-thousandths: still 5.891 at either end.
        {{5.891, 5.891}, 4, TrailingZeros::Dropped, "5.891", "5.891"},
        {{5.891, 5.891}, 3, TrailingZeros::Kept, "5.891", "5.891"},
        {{-6.458, 54.886}, 3, TrailingZeros::Kept, "-6.458", "54.886"},
        {{-6.4589, 54.8861}, 3, TrailingZeros::Kept, "-6.458", "54.886"},
        {{-270, 1372}, 2, TrailingZeros::Kept, "-270.00", "1372.00"},
        {{-0.00001, 0.5}, 4, TrailingZeros::Dropped, "0", "0.5"},  // no "-0"
    };
    for (const Case& c : cases) {
        const RangeEndTexts ends = inwardRangeEnds(c.range, c.decimals, c.zeros);
        EXPECT_EQ(ends.low, c.low) << c.range.low << " to " << c.decimals;
        EXPECT_EQ(ends.high, c.high) << c.range.high << " to " << c.decimals;
    }
}

}  // namespace
}  // namespace kelvora
