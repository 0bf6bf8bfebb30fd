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
    // The same for each e + offset (common/offset_reading.h, `ends` what is taken with no offset)
    // that lies within `taken`, bit for bit what `temperature` gives it; NaN for any other. `out`
    // may be the input itself.
    void (*temperatures)(std::span<const double> e, double offset, Limits ends, Limits taken,
                         Limits range, double tolerance, std::span<double> out);
};

// The exact inverse of a row of kThermocoupleTypes.
const ExactInverse& exactInverse(const ThermocoupleType& type);

}  // namespace kelvora::thermocouple
