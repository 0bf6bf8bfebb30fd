// SPDX-License-Identifier: MIT
#pragma once

#include "rtd/rtd_formula.h"

// The platinum form's temperature below 0 °C without Ferrari's pow calls, and how far it may
// lie from Ferrari's value: the panel prints it wherever that distance cannot move a digit.
namespace kelvora::rtd {

// The root of R0·(1 + A·t + B·t² + C·(t − 100)·t³) = R for R ≤ R0: three Newton steps on
// resistanceAt from the root without C's term.
double quickTemperature(const RtdCoefficients& c, double R);

// A bound on |quickTemperature − closedFormTemperature| in °C for every R whose temperature
// lies from `low` (< 0 °C) to 0 °C, from the coefficients alone: infinite where the bound's
// own premises do not hold. The platinum form's A > 0, B < 0 and C < 0 are assumed.
double quickTemperatureError(const RtdCoefficients& c, double low);

}  // namespace kelvora::rtd
