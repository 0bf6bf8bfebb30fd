// SPDX-License-Identifier: MIT
#pragma once

#include <kelvora/errors.h>
#include <kelvora/limits.h>

#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace kelvora::sensor {

// Why a set of coefficients cannot stand for a sensor, naming the one that does the harm.
using SetProblem = std::optional<CalibrationRefused> (*)(std::span<const double>);

// The first of `values` (named as `names`) that is not a finite number.
std::optional<CalibrationRefused> notFinite(std::span<const std::string_view> names,
                                            std::span<const double> values);

// A resistance `name` (R0) not above 0 Ω, or outside `bounds`.
std::optional<CalibrationRefused> resistanceProblem(std::string_view name, double R, Limits bounds);

// A range `low`…`high` (°C, named `lowName` and `highName`) that is not one: its ends not
// above −273.15 °C or not in order.
std::optional<CalibrationRefused> rangeProblem(std::string_view lowName, double low,
                                               std::string_view highName, double high);

// `problem` of `values`, naming the coefficient out of place: the one whose value from
// `standard`, the type's own set, alone would mend it, else the one `problem` names.
std::optional<CalibrationRefused> blamed(std::span<const std::string_view> names,
                                         std::span<const double> values,
                                         std::span<const double> standard, SetProblem problem);

// "the calibration's B = −2 makes R(t) rise at 30 °C: it must fall over −55…150 °C"
std::string wrongWayText(std::string_view name, double value, std::string_view what, double at,
                         std::string_view must, Limits range);

}  // namespace kelvora::sensor
