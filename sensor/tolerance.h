// SPDX-License-Identifier: MIT
#pragma once

#include <kelvora/element.h>
#include <kelvora/units.h>

#include <span>
#include <string_view>
#include <vector>

#include "sensor/tolerance_classes.h"

namespace kelvora::sensor {

// Which rows of a table are a sensor's: those whose sensors include `key` (a letter, "Pt") and
// whose construction is `element`. `name` is the sensor's, for the refusals' words.
struct ClassKey {
    std::string_view key;
    std::string_view name;
    Element element = Element::WireWound;
};

// The classes of `table` the sensor has, in the table's order.
std::vector<std::string_view> classNames(std::span<const ToleranceClass> table,
                                         const ClassKey& sensor);

// The constructions of the rows the sensor's key has (whatever their element), in the order of
// Element; none where no row names one.
std::vector<Element> classElements(std::span<const ToleranceClass> table, std::string_view key);

// The range (°C) class `cls` of the sensor applies to; throws as toleranceAt does for a class
// the sensor does not have.
Limits toleranceRange(std::span<const ToleranceClass> table, const ClassKey& sensor,
                      std::string_view cls);

// ± °C of class `cls` at t (in `unit`; within 1e-9 °C of a class's end, that end) for the
// sensor. Throws std::invalid_argument for a class the sensor does not have, and OutOfRange
// outside the class's range.
double toleranceAt(std::span<const ToleranceClass> table, const ClassKey& sensor,
                   std::string_view cls, double t, Unit unit);

}  // namespace kelvora::sensor
