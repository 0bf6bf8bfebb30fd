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

// Temperature in °C at R Ω in closed form: the quadratic above R0 and Ferrari's quartic below
// it for the platinum form, Cardano's cubic of the plain power series for copper (a starting
// value for refinement). NaN when a step fails.
double closedFormTemperature(const RtdCoefficients& c, double R);

}  // namespace kelvora::rtd
