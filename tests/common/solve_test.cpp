// SPDX-License-Identifier: MIT
#include "common/solve.h"

#include <gtest/gtest.h>

#include <cmath>

namespace kelvora {
namespace {

constexpr double kTolerance = 1e-9;

TEST(SolveBracketed, finds_the_root_by_the_given_slope_and_by_a_central_difference) {
    const auto cube = [](double x) { return ValueAndSlope{x * x * x - 2, 3 * x * x}; };
    const auto cubeValue = [](double x) { return x * x * x - 2; };
    EXPECT_NEAR(solveBracketed(cube, 0, 10, 5, kTolerance), std::cbrt(2.0), 1e-12);
    EXPECT_NEAR(solveBracketed(cubeValue, 0, 10, 5, kTolerance), std::cbrt(2.0), 1e-12);
    EXPECT_NEAR(solveBracketed(cube, 0, 10, NAN, kTolerance), std::cbrt(2.0), 1e-12)
        << "no start: the middle";
}

// Type K's two sets meet at 0 °C 2 nV apart, and the upper one's root lies a rounding below 0:
// f jumps over 0 there. The answer is a point where |f| is within the tolerance, on the upper
// set, not the lower end of a narrowed bracket.
TEST(SolveBracketed, gives_a_point_within_the_tolerance_beside_a_jump) {
    constexpr double kJump = 1.9740837610415785e-09, kSlope = 0.0394501280250;
    const auto jumping = [](double x) {
        return ValueAndSlope{x < 0 ? x * kSlope - kJump : x * kSlope + 3.5e-18, kSlope};
    };
    const double x = solveBracketed(jumping, -270, 1372, 4.951702872458079e-08, kTolerance);
    EXPECT_LE(std::abs(jumping(x).value), kTolerance) << x;
}

TEST(SolveBracketed, gives_the_end_where_the_root_lies_just_beyond_it) {
    const auto line = [](double x) { return ValueAndSlope{x - 10.0000000000001, 1}; };
    EXPECT_EQ(solveBracketed(line, 0, 10, 9.9, kTolerance), 10);
}

// f(x) = x² − 2 (f'' = 2) and f(x) = x² + 1, with no root: Newton's step is taken as landed
// only where the bound proves it lands within kSettledStep of the root, and it then does.
TEST(NewtonStepSettles, only_where_the_curvature_bound_proves_the_landing) {
    struct Case {
        double x;
        double value, slope, bound;
        bool settles;
        const char* why;
    };
    const double root = std::sqrt(2.0);
    const auto square = [](double x, double bound, bool settles, const char* why) {
        return Case{x, x * x - 2, 2 * x, bound, settles, why};
    };
    const Case cases[] = {
        square(root + 1e-7, 2, true, "the next step, about 3.5e-15, is below 1e-12 of x"),
        square(root - 1e-7, 2, true, "from below alike"),
        square(root + 1e-5, 2, false, "the landing may lie 3.5e-11 from the root"),
        square(root + 1e-7, 2e6, false, "a larger curvature may bend the landing away"),
        square(1.5, 2, false, "a step of 0.08"),
        {root + 1e-7, -(2 * root * 1e-7), -2 * root, 2, false, "f falls through its root"},
        {0.5, 1.25, 1, 2, false, "x² + 1: the curvature may turn before any root"},
    };
    for (const Case& c : cases) {
        const ValueAndSlope fx{c.value, c.slope};
        EXPECT_EQ(newtonStepSettles(c.x, fx, c.bound), c.settles) << c.why;
        if (c.settles) {
            EXPECT_NEAR(c.x - c.value / c.slope, root, kSettledStep * root) << c.why;
        }
    }
}

}  // namespace
}  // namespace kelvora
