// SPDX-License-Identifier: MIT
#pragma once

#include <kelvora/errors.h>
#include <kelvora/limits.h>

#include <optional>

#include "rtd/rtd_formula.h"

namespace kelvora::sensor {

// Why a Callendar–Van Dusen set cannot stand for a sensor over `range` (°C), naming the
// coefficient to blame: R0 not above 0, R(t) not rising strictly, or not above 0 somewhere in
// the range. Nothing when the set can be used.
std::optional<CalibrationRefused> calibrationProblem(const rtd::RtdCoefficients& c, Limits range);

}  // namespace kelvora::sensor
