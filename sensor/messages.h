// SPDX-License-Identifier: MIT
#pragma once

#include <kelvora/limits.h>
#include <kelvora/units.h>

#include <cstddef>
#include <string>
#include <string_view>

// The words of the library's errors: values as given, ranges in the caller's unit, "−" for a
// minus sign.
namespace kelvora::sensor {

std::string valueText(double value);                               // shortest exact form: 2000, 0.1
std::string temperatureText(double celsius, Unit unit);            // "1372 °C", "2501.6 °F"
std::string temperatureRangeText(Limits celsius, Unit unit);       // "−270…1372 °C"
std::string signalRangeText(Limits range, std::string_view unit);  // "−6.458…54.886 mV"

// "the temperature 2000 °C is outside K's −270…1372 °C"
std::string outsideText(std::string_view what, double value, Unit unit, std::string_view sensor,
                        Limits celsius);

// "'Q' is not a sensor type"
std::string notASensorText(std::string_view name);

// Throws std::invalid_argument unless a span function's input and output are as long.
void requireEqualLengths(std::size_t input, std::size_t output);

}  // namespace kelvora::sensor
