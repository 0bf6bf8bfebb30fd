// SPDX-License-Identifier: MIT
#pragma once

#include "rtd/rtd_formula.h"

// The platinum form's closed form without Ferrari's pow calls and without a division on the
// resistance, and how far it may lie from the closed form's value: the panel prints it
// wherever that distance cannot move a digit.
namespace kelvora::rtd {

// The root of the platinum form at R Ω: above R0 the quadratic's, by the reciprocals of R0
// and 2B; at or below R0, three Newton steps on resistanceAt from that of the same quadratic,
// which leaves out C's term.
double quickTemperature(const RtdCoefficients& c, double R);

// A bound on |quickTemperature − closedFormTemperature| in °C for every R whose temperature
// lies in `range` (its low end below 0 °C), from the coefficients alone: infinite where the
// bound's own premises do not hold. The platinum form's A > 0, B < 0 and C < 0 are assumed.
double quickTemperatureError(const RtdCoefficients& c, Limits range);

}  // namespace kelvora::rtd
