// SPDX-License-Identifier: MIT
#pragma once

#include <kelvora/limits.h>

#include <array>
#include <cmath>
#include <optional>
#include <string_view>

namespace kelvora {

enum class Unit { Celsius, Fahrenheit, Kelvin };

// A temperature scale, exactly as defined: °C = (value − zero) · num / den, where zero is the
// value of 0 °C on the scale (273.15 K, 32 °F) and num / den the size of °C in its degrees.
struct UnitInfo {
    Unit unit;
    std::string_view letter;     // on the command line and in Python: "C", "F", "K"
    std::string_view symbol;     // in the windows and the GBK tables: "℃"
    std::string_view csvSymbol;  // in CSV headers and English messages: "°C"
    double zero;
    double num;
    double den;
};

// clang-format off
inline constexpr std::array<UnitInfo, 3> kUnits{{
    {Unit::Celsius,    "C", "℃", "°C", 0.0,    1.0, 1.0},
    {Unit::Fahrenheit, "F", "℉", "°F", 32.0,   5.0, 9.0},
    {Unit::Kelvin,     "K", "K", "K",  273.15, 1.0, 1.0},
}};
// clang-format on

constexpr const UnitInfo& unitInfo(Unit unit) {
    for (const UnitInfo& info : kUnits)
        if (info.unit == unit) return info;
    return kUnits[0];
}

// The unit named by its letter ("C", "F", "K"), nothing for any other text.
constexpr std::optional<Unit> findUnit(std::string_view letter) {
    for (const UnitInfo& info : kUnits)
        if (info.letter == letter) return info.unit;
    return std::nullopt;
}

// A temperature (a point on the scale) to and from °C.
constexpr double toCelsius(double value, Unit unit) {
    const UnitInfo& u = unitInfo(unit);
    return unit == Unit::Celsius ? value : (value - u.zero) * u.num / u.den;
}
constexpr double fromCelsius(double celsius, Unit unit) {
    const UnitInfo& u = unitInfo(unit);
    return unit == Unit::Celsius ? celsius : celsius * u.den / u.num + u.zero;
}

// A temperature difference (a tolerance, a step) to and from °C: the scale's size, no zero.
constexpr double differenceToCelsius(double degrees, Unit unit) {
    const UnitInfo& u = unitInfo(unit);
    return degrees * u.num / u.den;
}
constexpr double differenceFromCelsius(double celsius, Unit unit) {
    const UnitInfo& u = unitInfo(unit);
    return celsius * u.den / u.num;
}

// How far a converted temperature may miss a range end and still be that end: 1123.15 K is
// 850.0000000000001 °C in doubles, and is meant as Pt100's 850 °C.
inline constexpr double kRangeEndSlack = 1e-9;  // °C

// A temperature in `unit` as °C, taken as an end of `range` when the conversion lands within
// kRangeEndSlack of it. A value already in °C is taken as it is.
constexpr double toCelsiusWithin(double value, Unit unit, Limits range) {
    const double celsius = toCelsius(value, unit);
    if (unit == Unit::Celsius) return celsius;
    if (std::abs(celsius - range.low) <= kRangeEndSlack) return range.low;
    if (std::abs(celsius - range.high) <= kRangeEndSlack) return range.high;
    return celsius;
}

}  // namespace kelvora
