// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace kelvora {

// The fixed-decimal patterns "0.00" (temperature) and "0.000" (EMF, resistance): the value's
// decimal form at 15 significant digits, rounded half away from zero to `decimals` places.
// The 15-digit step drops binary noise, so 138.50549999999998 (Pt100 at 100 °C, exactly
// 138.5055 by the formula) prints 138.506 as the published tables do. A result that rounds
// to zero has no minus sign.
std::string formatFixed(double value, int decimals);

// formatFixed's text of a value already rounded to `units` of its last decimal (decimals 0 to
// 4): "-12.345" for 12345 units at 3 decimals negative, "0.000" for none, never "-0.000".
// Written into `text`, which has kFixedUnitsRoom characters of room; its end returned.
inline constexpr std::size_t kFixedUnitsRoom = 24;
char* writeFixedUnits(std::uint64_t units, bool negative, int decimals, char* text);

inline constexpr int kTemperatureDecimals = 2;  // "0.00"
inline constexpr int kSignalDecimals = 3;       // "0.000"
inline std::string formatTemperature(double value) {
    return formatFixed(value, kTemperatureDecimals);
}
inline std::string formatSignal(double value) { return formatFixed(value, kSignalDecimals); }

// Whether some value within `distance` of `value` may print otherwise at `decimals`: whether
// one of formatFixed's steps lies that near. A step is where the 15 significant digits reach
// a halfway point, so it lies half a unit of the 15th digit below the halfway point itself
// (at 1.0005 − 5e-15 for "0.000"); a value beyond 1e13 units is always near.
bool printsOtherwiseWithin(double value, double distance, int decimals);

}  // namespace kelvora
