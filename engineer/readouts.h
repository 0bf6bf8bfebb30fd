// SPDX-License-Identifier: MIT
#pragma once

#include <kelvora/kelvora.h>

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/phrase.h"
#include "engineer/chosen_sensor.h"
#include "engineer/field_reading.h"

// What the window says about a conversion, in its own words, from the library's numbers, ranges
// and reasons: the refusals on the status line, the sensitivity, the tolerance, a point's values.
// Temperatures are in the unit given or the sensor's; ranges come in °C.
namespace kelvora::engineer {

Phrase signalCaption(bool thermocouple);         // "电势" or "阻值"
std::string classCaption(std::string_view cls);  // "1级"

// Why a setting cannot be used: "" while it is being typed, nothing when it is a number.
std::optional<std::string> settingProblem(const Reading& setting, std::string_view what);
// A temperature `typed` (a setting or the input) that the sensor `type` refused.
std::string temperatureRefusal(std::string_view what, std::string_view typed,
                               const OutOfRange& refused, std::string_view type);
// A reading `typed` that the sensor refused, its junction as typed.
std::string signalRefusal(const ChosenSensor& sensor, std::string_view typed,
                          const OutOfRange& refused, std::string_view junction);
// A set the library refused, the coefficients named `names` as typed; `falls`: R(t) must fall
// (a thermistor's), else rise.
std::string calibrationRefusal(const CalibrationRefused& refused,
                               const std::vector<std::string_view>& names,
                               const std::vector<Reading>& typed, Unit unit, Limits range,
                               bool falls);
// The heading of `family`'s types in the 分度号 list.
std::string familyCaption(std::string_view family);
// A coefficient's unit as the library says it, in the window's symbols: "°C⁻¹" as "℃⁻¹".
std::string coefficientUnitText(std::string_view unit);

std::string sensitivityText(const ChosenSensor& sensor, double t);  // "" a hair out of range
// The tolerance of class `cls` at t for an element made as `element`, or why there is none.
std::string toleranceText(const ChosenSensor& sensor, double t, std::optional<std::string_view> cls,
                          Element element);
// The error `leads` would cause at t left in; "" where the reading with them has no temperature.
std::string leadErrorText(const ChosenSensor& sensor, double t, Inverse inverse,
                          const Leads& leads);
// A lead's Ω as typed, which the library refused for being below 0; `what` names the field.
std::string leadRefusal(std::string_view what, std::string_view typed);
std::string pointText(const ChosenSensor& sensor, double t, double signal);

}  // namespace kelvora::engineer
