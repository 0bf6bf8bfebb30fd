// SPDX-License-Identifier: MIT
#pragma once

#include <kelvora/errors.h>
#include <kelvora/limits.h>

namespace kelvora::sensor {

// The readings the forward function is solved for, from its values at the range's ends as
// doubles give them. Those may lie a rounding inside the true ends, so a reading typed at a
// true end (390.481125 Ω, Pt100 at 850 °C) is taken when it is closer to the computed end than
// the solver's tolerance; it is solved to that end.
constexpr Limits solvableReadings(Limits ends) {
    return {ends.low - kExactInverseTolerance, ends.high + kExactInverseTolerance};
}

}  // namespace kelvora::sensor
