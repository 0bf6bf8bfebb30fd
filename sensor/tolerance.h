// SPDX-License-Identifier: MIT
#pragma once

#include <kelvora/units.h>

#include <span>
#include <string_view>
#include <vector>

#include "sensor/tolerance_classes.h"

namespace kelvora::sensor {

// The classes of `table` whose sensors include `key` (a letter, "Pt"), in the table's order.
std::vector<std::string_view> classNames(std::span<const ToleranceClass> table,
                                         std::string_view key);

// The range (°C) class `cls` of the sensor `name` applies to; throws as toleranceAt does for a
// class the sensor does not have.
Limits toleranceRange(std::span<const ToleranceClass> table, std::string_view key,
                      std::string_view name, std::string_view cls);

// ± °C of class `cls` at t (in `unit`; within 1e-9 °C of a class's end, that end) for the
// sensor `name`. Throws std::invalid_argument for a class the sensor does not have, and
// OutOfRange outside the class's range.
double toleranceAt(std::span<const ToleranceClass> table, std::string_view key,
                   std::string_view name, std::string_view cls, double t, Unit unit);

}  // namespace kelvora::sensor
