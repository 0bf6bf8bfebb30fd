// SPDX-License-Identifier: MIT
#pragma once

#include <optional>

#include "rtd/rtd_selection.h"

// What the resistance-thermometer panel prints for a resistance, by a quicker way than its
// steps where the bytes are certain to be theirs. The steps take the closed form's value as it
// is wherever it lies in the range, its resistance being far within the refinement's
// tolerance; the digits depend only on where that value lies between two printed steps.
namespace kelvora::rtd {

// A temperature that formatTemperature prints as it prints the one the panel's steps find for
// R Ω, for a platinum type with its own registers and R > 0: above R0 the closed form's value
// itself (its square root is cheap), at or below R0 quickTemperature in place of Ferrari's pow
// calls, wherever it lies farther from a printed step and from the range's end than its proven
// distance from Ferrari's value (all but about seven in ten million). Nothing elsewhere: the
// steps decide.
std::optional<double> temperatureToPrint(const RtdSelection& selection, double R);

// That proven distance for the type Option1(index), in °C; infinite for the copper form.
double quickTemperatureErrorOf(int index);

}  // namespace kelvora::rtd
