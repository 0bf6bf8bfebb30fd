// SPDX-License-Identifier: MIT
#include "sensor/tolerance.h"

#include <kelvora/errors.h>

#include <stdexcept>
#include <string>

#include "sensor/messages.h"

namespace kelvora::sensor {
namespace {

// Finds a sensor's rows in a tolerance table and reads a class's range or its ± °C from them. Both
// lookups go through findClass, which throws for a class the sensor lacks, so the code after it
// holds a real row, by reference into the caller's table. Keys match as part of a row's letters:
// "K" finds the "KN" rows, while an empty key, which find would locate in any string, matches
// none.
bool coversKey(const ToleranceClass& c, std::string_view key) {
    return !key.empty() && c.sensors.find(key) != std::string_view::npos;
}

// A row that names no construction counts as wire-wound here, so a thermocouple's ClassKey has to
// keep the default element; with Film it matches no thermocouple row.
bool covers(const ToleranceClass& c, const ClassKey& sensor) {
    return coversKey(c, sensor.key) && elementOf(c) == sensor.element;
}

// "film " for film classes; wire-wound ones are said as they always were.
std::string elementWord(Element element) {
    return element == Element::WireWound ? "" : std::string(elementName(element)) + " ";
}

const ToleranceClass& findClass(std::span<const ToleranceClass> table, const ClassKey& sensor,
                                std::string_view cls) {
    const std::vector<std::string_view> names = classNames(table, sensor);
    const std::string name(sensor.name);
    const std::string element = elementWord(sensor.element);
    // Without names there is no list to offer, so this refusal comes before the search and is
    // worded apart from the one below.
    if (names.empty()) throw std::invalid_argument(name + " has no " + element + "tolerance class");
    for (const ToleranceClass& c : table)
        if (covers(c, sensor) && c.name == cls) return c;
    std::string known;
    for (std::string_view n : names) known += (known.empty() ? "" : ", ") + std::string(n);
    throw std::invalid_argument(name + " has no " + element + "tolerance class '" +
                                std::string(cls) + "'; its " + element + "classes are " + known);
}

}  // namespace

std::vector<std::string_view> classNames(std::span<const ToleranceClass> table,
                                         const ClassKey& sensor) {
    std::vector<std::string_view> names;
    for (const ToleranceClass& c : table)
        if (covers(c, sensor)) names.push_back(c.name);
    return names;
}

std::vector<Element> classElements(std::span<const ToleranceClass> table, std::string_view key) {
    std::vector<Element> elements;
    // The outer loop fixes the order of the result, and the break lets a construction in once,
    // however many rows have it. The optional itself is compared, not elementOf, so "K" gives an
    // empty list and "Pt" gives both.
    for (const Element element : {Element::WireWound, Element::Film})
        for (const ToleranceClass& c : table)
            if (coversKey(c, key) && c.element == element) {
                elements.push_back(element);
                break;
            }
    return elements;
}

Limits toleranceRange(std::span<const ToleranceClass> table, const ClassKey& sensor,
                      std::string_view cls) {
    return classRange(findClass(table, sensor, cls));
}

double toleranceAt(std::span<const ToleranceClass> table, const ClassKey& sensor,
                   std::string_view cls, double t, Unit unit) {
    const ToleranceClass& c = findClass(table, sensor, cls);
    const double celsius = toCelsiusWithin(t, unit, classRange(c));
    // Bands are tried in table order and include their ends, so the first one wins where two meet:
    // class 2 of K at 333 °C gives 2.5, not 0.0075 · 333 = 2.4975.
    if (const auto tolerance = classTolerance(c, celsius)) return *tolerance;
    const Limits range = classRange(c);
    throw OutOfRange(elementWord(sensor.element) + "class " + std::string(cls) + " of " +
                         std::string(sensor.name) + " covers " + temperatureRangeText(range, unit) +
                         ", not " + temperatureText(celsius, unit),
                     OutOfRange::Quantity::Temperature, t,
                     {fromCelsius(range.low, unit), fromCelsius(range.high, unit)}, unit);
}

}  // namespace kelvora::sensor
