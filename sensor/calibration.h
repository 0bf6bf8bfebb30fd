// SPDX-License-Identifier: MIT
#pragma once

#include <kelvora/errors.h>
#include <kelvora/limits.h>

#include <optional>

#include "rtd/rtd_formula.h"

namespace kelvora::sensor {

// Why a Callendar–Van Dusen set cannot stand for a sensor over `range` (°C): R0 not above 0
// or outside kCalibrationR0, R(t) not rising strictly, rising by less than 1e-9 of R0 over the
// range (flat in doubles), not above 0 somewhere, or beyond a double. It names the coefficient out
// of place: the one whose value from `standard`, the type's own set, alone would mend it, else the
// one whose term does the harm. Nothing when the set can be used.
std::optional<CalibrationRefused> calibrationProblem(const rtd::RtdCoefficients& c, Limits range,
                                                     const rtd::RtdCoefficients& standard);

}  // namespace kelvora::sensor
