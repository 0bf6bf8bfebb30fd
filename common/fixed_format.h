// SPDX-License-Identifier: MIT
#pragma once

#include <string>

namespace kelvora {

// The fixed-decimal patterns "0.00" (temperature) and "0.000" (EMF, resistance): the value's
// decimal form at 15 significant digits, rounded half away from zero to `decimals` places.
// The 15-digit step drops binary noise, so 138.50549999999998 (Pt100 at 100 °C, exactly
// 138.5055 by the formula) prints 138.506 as the published tables do. A result that rounds
// to zero has no minus sign.
std::string formatFixed(double value, int decimals);

inline std::string formatTemperature(double value) { return formatFixed(value, 2); }  // "0.00"
inline std::string formatSignal(double value) { return formatFixed(value, 3); }       // "0.000"

}  // namespace kelvora
