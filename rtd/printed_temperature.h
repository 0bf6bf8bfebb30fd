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
// R Ω, for a platinum type with its own registers and R > 0: quickTemperature, wherever it
// lies farther from a printed step and from the range's ends than its proven distance from
// the closed form's value (all but about seven values in ten million). Nothing elsewhere:
// the steps decide.
std::optional<double> temperatureToPrint(const RtdSelection& selection, double R);

// That proven distance for the type Option1(index), in °C; infinite for the copper form.
double quickTemperatureErrorOf(int index);

}  // namespace kelvora::rtd
