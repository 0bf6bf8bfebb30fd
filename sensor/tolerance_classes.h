// SPDX-License-Identifier: MIT
#pragma once

#include <kelvora/element.h>
#include <kelvora/limits.h>

#include <array>
#include <optional>
#include <span>
#include <string_view>

namespace kelvora::sensor {

// Within `range` (°C, ends included), a tolerance of ±(fixed + perDegree·|t − from|) °C.
struct ToleranceBand {
    Limits range;
    double fixed;
    double perDegree;
    double from = 0;
};

// One class of one family of sensors, with its bands in the standard's order.
struct ToleranceClass {
    std::string_view sensors;  // thermocouple letters ("KN"), or "Pt" for the platinum group
    std::string_view name;
    std::array<ToleranceBand, 2> bands;
    int bandCount;
    // The construction the class is for; nothing where it does not depend on one, which is
    // taken as wire-wound.
    std::optional<Element> element = std::nullopt;

    constexpr std::span<const ToleranceBand> allBands() const {
        return {bands.data(), std::size_t(bandCount)};
    }
};

// clang-format off
// IEC 60584-1:2013, tolerance classes of the thermocouples, reference junction at 0 °C.
inline constexpr ToleranceClass kThermocoupleClasses[] = {
    {"T",  "1", {{{{-40, 125}, 0.5, 0},     {{125, 350}, 0, 0.004}}},        2},
    {"T",  "2", {{{{-40, 133}, 1.0, 0},     {{133, 350}, 0, 0.0075}}},       2},
    {"T",  "3", {{{{-67, 40}, 1.0, 0},      {{-200, -67}, 0, 0.015}}},       2},
    {"E",  "1", {{{{-40, 375}, 1.5, 0},     {{375, 800}, 0, 0.004}}},        2},
    {"E",  "2", {{{{-40, 333}, 2.5, 0},     {{333, 900}, 0, 0.0075}}},       2},
    {"E",  "3", {{{{-167, 40}, 2.5, 0},     {{-200, -167}, 0, 0.015}}},      2},
    {"J",  "1", {{{{-40, 375}, 1.5, 0},     {{375, 750}, 0, 0.004}}},        2},
    {"J",  "2", {{{{-40, 333}, 2.5, 0},     {{333, 750}, 0, 0.0075}}},       2},
    {"KN", "1", {{{{-40, 375}, 1.5, 0},     {{375, 1000}, 0, 0.004}}},       2},
    {"KN", "2", {{{{-40, 333}, 2.5, 0},     {{333, 1200}, 0, 0.0075}}},      2},
    {"KN", "3", {{{{-167, 40}, 2.5, 0},     {{-200, -167}, 0, 0.015}}},      2},
    {"RS", "1", {{{{0, 1100}, 1.0, 0},      {{1100, 1600}, 1.0, 0.003, 1100}}}, 2},
    {"RS", "2", {{{{0, 600}, 1.5, 0},       {{600, 1600}, 0, 0.0025}}},      2},
    {"B",  "2", {{{{600, 1700}, 0, 0.0025}, {}}},                            1},
    {"B",  "3", {{{{600, 800}, 4.0, 0},     {{800, 1700}, 0, 0.005}}},       2},
};

// IEC 60751:2008, tolerance classes of platinum resistance thermometers, wire-wound and film
// elements: the same tolerances, film over narrower ranges.
inline constexpr ToleranceClass kPlatinumClasses[] = {
    {"Pt", "AA", {{{{-50, 250}, 0.1, 0.0017},  {}}}, 1, Element::WireWound},
    {"Pt", "A",  {{{{-100, 450}, 0.15, 0.002}, {}}}, 1, Element::WireWound},
    {"Pt", "B",  {{{{-196, 600}, 0.3, 0.005},  {}}}, 1, Element::WireWound},
    {"Pt", "C",  {{{{-196, 600}, 0.6, 0.01},   {}}}, 1, Element::WireWound},
    {"Pt", "AA", {{{{0, 150}, 0.1, 0.0017},    {}}}, 1, Element::Film},
    {"Pt", "A",  {{{{-30, 300}, 0.15, 0.002},  {}}}, 1, Element::Film},
    {"Pt", "B",  {{{{-50, 500}, 0.3, 0.005},   {}}}, 1, Element::Film},
    {"Pt", "C",  {{{{-50, 600}, 0.6, 0.01},    {}}}, 1, Element::Film},
};
// clang-format on

// The construction a class stands for.
constexpr Element elementOf(const ToleranceClass& c) {
    return c.element.value_or(Element::WireWound);
}

// The range a class covers: from its lowest band's start to its highest band's end.
constexpr Limits classRange(const ToleranceClass& c) {
    Limits range = c.bands[0].range;
    for (const ToleranceBand& band : c.allBands()) {
        range.low = band.range.low < range.low ? band.range.low : range.low;
        range.high = band.range.high > range.high ? band.range.high : range.high;
    }
    return range;
}

// ± °C of class `c` at t °C; nothing outside the class's bands.
constexpr std::optional<double> classTolerance(const ToleranceClass& c, double t) {
    for (const ToleranceBand& band : c.allBands())
        if (band.range.contains(t)) {
            const double distance = t < band.from ? band.from - t : t - band.from;
            return band.fixed + band.perDegree * distance;
        }
    return std::nullopt;
}

// Film elements are held to their classes over part of the wire-wound range, never beyond it.
constexpr bool filmWithinWireWound() {
    for (const ToleranceClass& film : kPlatinumClasses)
        for (const ToleranceClass& wire : kPlatinumClasses)
            if (elementOf(film) == Element::Film && elementOf(wire) == Element::WireWound &&
                film.name == wire.name &&
                (classRange(film).low < classRange(wire).low ||
                 classRange(film).high > classRange(wire).high))
                return false;
    return true;
}
static_assert(filmWithinWireWound());

}  // namespace kelvora::sensor
