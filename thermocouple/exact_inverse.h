// SPDX-License-Identifier: MIT
#pragma once

#include <kelvora/limits.h>

#include <span>

#include "thermocouple/thermocouple_catalogue.h"

namespace kelvora::thermocouple {

// A type's exact inverse: the t in `range` where its E(t) = e, good to every digit a readout
// shows (common/solve.h). NaN gives NaN.
struct ExactInverse {
    double (*temperature)(double e, Limits range, double tolerance);
    // The same for each reading in place, bit for bit what `temperature` gives it.
    void (*temperatures)(std::span<double> readings, Limits range, double tolerance);
};

// The exact inverse of a row of kThermocoupleTypes.
const ExactInverse& exactInverse(const ThermocoupleType& type);

}  // namespace kelvora::thermocouple
