// SPDX-License-Identifier: MIT
#include "sensor/tolerance.h"

#include <kelvora/errors.h>

#include <stdexcept>
#include <string>

#include "sensor/messages.h"

namespace kelvora::sensor {
namespace {

bool covers(const ToleranceClass& c, std::string_view key) {
    return !key.empty() && c.sensors.find(key) != std::string_view::npos;
}

const ToleranceClass& findClass(std::span<const ToleranceClass> table, std::string_view key,
                                std::string_view name, std::string_view cls) {
    const std::vector<std::string_view> names = classNames(table, key);
    if (names.empty()) throw std::invalid_argument(std::string(name) + " has no tolerance class");
    for (const ToleranceClass& c : table)
        if (covers(c, key) && c.name == cls) return c;
    std::string known;
    for (std::string_view n : names) known += (known.empty() ? "" : ", ") + std::string(n);
    throw std::invalid_argument(std::string(name) + " has no tolerance class '" + std::string(cls) +
                                "'; its classes are " + known);
}

}  // namespace

std::vector<std::string_view> classNames(std::span<const ToleranceClass> table,
                                         std::string_view key) {
    std::vector<std::string_view> names;
    for (const ToleranceClass& c : table)
        if (covers(c, key)) names.push_back(c.name);
    return names;
}

Limits toleranceRange(std::span<const ToleranceClass> table, std::string_view key,
                      std::string_view name, std::string_view cls) {
    return classRange(findClass(table, key, name, cls));
}

double toleranceAt(std::span<const ToleranceClass> table, std::string_view key,
                   std::string_view name, std::string_view cls, double t, Unit unit) {
    const ToleranceClass& c = findClass(table, key, name, cls);
    const double celsius = toCelsiusWithin(t, unit, classRange(c));
    if (const auto tolerance = classTolerance(c, celsius)) return *tolerance;
    const Limits range = classRange(c);
    throw OutOfRange("class " + std::string(cls) + " of " + std::string(name) + " covers " +
                         temperatureRangeText(range, unit) + ", not " +
                         temperatureText(celsius, unit),
                     OutOfRange::Quantity::Temperature, t,
                     {fromCelsius(range.low, unit), fromCelsius(range.high, unit)}, unit);
}

}  // namespace kelvora::sensor
