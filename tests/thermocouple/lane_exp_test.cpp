// SPDX-License-Identifier: MIT
// laneExp, type K's exponential in vector-friendly form: within an ulp of the C library's exp
// over the term's arguments and far beyond them, exact where exp is exact, NaN for NaN.
#include "thermocouple/lane_exp.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <random>

namespace kelvora::thermocouple {
namespace {

// How many doubles apart two positive doubles lie.
std::uint64_t ulpsApart(double a, double b) {
    const auto x = std::bit_cast<std::uint64_t>(a), y = std::bit_cast<std::uint64_t>(b);
    return x > y ? x - y : y - x;
}

struct Range {
    double low, high;
};

class LaneExpTest : public testing::TestWithParam<Range> {};

TEST_P(LaneExpTest, lies_within_an_ulp_of_the_c_library_exp) {
    std::mt19937_64 random(20261226);
    std::uniform_real_distribution<double> x(GetParam().low, GetParam().high);
    for (int i = 0; i < 200'000; ++i) {
        const double v = x(random);
        ASSERT_LE(ulpsApart(laneExp(v), std::exp(v)), 1u) << "exp(" << v << ")";
    }
}

// The term's own arguments (a1·(t − a2)² over 0..1372 °C), those near 0 where r is small, and
// the whole range the reduction holds for, where 2^k reaches both ends of the exponents.
INSTANTIATE_TEST_SUITE_P(Arguments, LaneExpTest,
                         testing::Values(Range{-184, 0}, Range{-1e-3, 1e-3}, Range{-708, 709}));

TEST(LaneExp, is_exact_where_exp_is_and_keeps_nan) {
    EXPECT_EQ(laneExp(0.0), 1.0);
    EXPECT_EQ(laneExp(-0.0), 1.0);
    EXPECT_TRUE(std::isnan(laneExp(NAN)));
}

// Halfway cases of the rounding to k: x/ln 2 at ±n + 1/2 must still give e^x, not 2^k's neighbour.
TEST(LaneExp, holds_at_the_reduction_s_halfway_points) {
    for (int n = -1000; n <= 1000; ++n) {
        const double v = (n + 0.5) * std::log(2.0);
        ASSERT_LE(ulpsApart(laneExp(v), std::exp(v)), 1u) << "exp(" << v << ")";
    }
}

}  // namespace
}  // namespace kelvora::thermocouple
