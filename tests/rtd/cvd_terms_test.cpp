// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include "rtd/rtd_formula.h"
#include "rtd/rtd_types.h"

namespace kelvora::rtd {
namespace {

// The terms a calibration is blamed by must be the very ones the resistance is made of, and C's
// only below 0 °C: at 0 °C a C term of 0 would be the most negative beside rising A and B.
TEST(CvdTerms, make_up_the_resistance_and_its_slope_and_hold_c_below_zero_only) {
    const RtdCoefficients pt100 = standardCoefficients(kRtdTypes[findRtdType("Pt100")]);
    for (double t : {-200.0, -100.0, -1e-9, 0.0, 1e-9, 100.0, 850.0}) {
        const CvdTerms r = cvdResistanceTerms(pt100, t);
        const CvdTerms s = cvdSlopeTerms(pt100, t);
        EXPECT_EQ(r.C.has_value(), t < 0) << t;
        EXPECT_EQ(s.C.has_value(), t < 0) << t;
        EXPECT_EQ(resistanceAt(pt100, t), pt100.R0 * ((1 + r.A) + r.B + r.C.value_or(0))) << t;
        EXPECT_EQ(resistanceSlope(pt100, t), pt100.R0 * (s.A + s.B + s.C.value_or(0))) << t;
    }
}

// IEC 60751's table values for Pt100, printed to 0.01 Ω.
TEST(CvdTerms, give_the_standards_table_values_for_pt100) {
    const RtdCoefficients pt100 = standardCoefficients(kRtdTypes[findRtdType("Pt100")]);
    const struct {
        double t;
        double R;
    } cases[] = {{-200, 18.52}, {-100, 60.26}, {0, 100.00}, {100, 138.51}, {850, 390.48}};
    for (const auto& c : cases) EXPECT_NEAR(resistanceAt(pt100, c.t), c.R, 0.005) << c.t;
}

}  // namespace
}  // namespace kelvora::rtd
