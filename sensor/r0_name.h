// SPDX-License-Identifier: MIT
#pragma once

#include <optional>
#include <string_view>

namespace kelvora::sensor {

// The R0 (Ω) of a type named `prefix` R0 `suffix` ("Pt" 2000 "-3926"): a whole number written
// without leading zeros, within kCalibrationR0, so that every R0 has one name; nothing for any
// other name.
std::optional<double> r0OfName(std::string_view name, std::string_view prefix,
                               std::string_view suffix);

}  // namespace kelvora::sensor
