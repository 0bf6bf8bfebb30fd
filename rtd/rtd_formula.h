// SPDX-License-Identifier: MIT
#pragma once

#include <optional>

#include "rtd/rtd_types.h"

namespace kelvora::rtd {

// The coefficients one conversion uses: a type's own (R0 from the catalogue, A, B, C from its
// group), or a calibrated sensor's from its certificate.
struct RtdCoefficients {
    double R0;  // Ω at 0 °C
    double A;
    double B;
    double C;
    FormulaForm form;
};

// A type's own set, the one its option button loads and calibrations are measured against.
constexpr RtdCoefficients standardCoefficients(const RtdType& type) {
    return {double(type.R0), type.group->A, type.group->B, type.group->C, type.group->form};
}

// The platinum form's Callendar–Van Dusen terms at t °C, one a coefficient, so that a caller
// can tell which of them does harm: R(t) = R0·(1 + A + B + C) of the terms of the resistance
// and dR/dt = R0·(A + B + C) of those of the slope.
struct CvdTerms {
    double A;
    double B;
    std::optional<double> C;  // below 0 °C only
};
CvdTerms cvdResistanceTerms(const RtdCoefficients& c, double t);  // A·t, B·t², C·(t − 100)·t³
CvdTerms cvdSlopeTerms(const RtdCoefficients& c, double t);       // their derivatives

// Resistance in Ω at t °C by the group's formula, unchecked: infinite or NaN where the
// arithmetic overflows.
double resistanceAt(const RtdCoefficients& c, double t);

// dR/dt in Ω/°C at t °C by the same formula.
double resistanceSlope(const RtdCoefficients& c, double t);

// The platinum form's root above 0 °C, where R0·(1 + A·t + B·t²) = R, by the root nearer to
// 0 °C (B < 0); below R0, the root without C's term. NaN where its square root fails, above
// about 7.61·R0 (platinum) or 7.73·R0 (BA).
double quadraticTemperature(const RtdCoefficients& c, double R);

// Ferrari's method for the platinum form below 0 °C, each value it passes through kept, so
// that its rounding can be bounded: the monic quartic t⁴ + a·t³ + b·t² + c·t + d = 0 (a =
// −100), the real root y of the resolvent cubic by Cardano (y = r1 − r2 + b/3, r1 and r2 the
// cube roots of u1 = √D − Q/2 and u2 = √D + Q/2), the split into (t² + e·t + f)·(t² + e'·t +
// f'), and the first factor's root with the minus sign, t, which is the physical one for
// 0 < R ≤ R0. s1, s2 and s3 are the radicands of e, f and t.
struct FerrariSteps {
    double b, c, d, P, Q, D, rootD, u1, u2, r1, r2, y, s1, e, s2, f, s3, t;
};
FerrariSteps ferrariSteps(const RtdCoefficients& c, double R);

// Temperature in °C at R Ω in closed form: the quadratic above R0 and Ferrari's quartic below
// it for the platinum form, Cardano's cubic of the plain power series for copper (a starting
// value for refinement). NaN when a step fails.
double closedFormTemperature(const RtdCoefficients& c, double R);

}  // namespace kelvora::rtd
