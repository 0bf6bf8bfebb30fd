// SPDX-License-Identifier: MIT
#include "sensor/r0_name.h"

#include <kelvora/sensor.h>

#include <algorithm>
#include <charconv>

namespace kelvora::sensor {

// Takes the whole-number R0 out of a type name by cutting off prefix and suffix: "Pt2000-3926"
// with "Pt" and "-3926" leaves "2000", hence 2000.0.
std::optional<double> r0OfName(std::string_view name, std::string_view prefix,
                               std::string_view suffix) {
    if (!name.starts_with(prefix) || !name.ends_with(suffix)) return std::nullopt;
    const std::string_view digits =
        name.substr(prefix.size(), name.size() - prefix.size() - suffix.size());
    if (digits.empty() || digits.front() == '0' ||
        !std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return std::nullopt;
    long long R0 = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), R0);
    // Digits too many for a long long set error and leave R0 at 0, so error is tested before the
    // range.
    if (error != std::errc() || !kCalibrationR0.contains(double(R0))) return std::nullopt;
    return double(R0);
}

}  // namespace kelvora::sensor
