// SPDX-License-Identifier: MIT
#pragma once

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
