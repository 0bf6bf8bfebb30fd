// SPDX-License-Identifier: MIT
#include "engineer/number_texts.h"

#include <kelvora/temperatures.h>

#include <charconv>
#include <cmath>

#include "common/fixed_format.h"
#include "engineer/field_reading.h"

namespace kelvora::engineer {
namespace {

constexpr int kOtherUnitDecimals = 6;  // of a setting taken into another unit

std::string withoutTrailingZeros(std::string text) {
    if (text.find('.') == std::string::npos) return text;
    while (text.back() == '0') text.pop_back();
    if (text.back() == '.') text.pop_back();
    return text;
}

}  // namespace

std::string exactText(double value) {
    char buffer[32];  // the longest double, "-2.2250738585072014e-308", takes 24
    return std::string(buffer, std::to_chars(buffer, buffer + sizeof buffer, value).ptr);
}

std::string significantText(double value, int digits) {
    char buffer[32];
    return std::string(buffer, std::to_chars(buffer, buffer + sizeof buffer, value,
                                             std::chars_format::general, digits)
                                   .ptr);
}

std::string shortText(double value, int decimals) {
    return withoutTrailingZeros(formatFixed(value, decimals));
}

std::string rangeText(Limits range, int decimals, bool trimmed) {
    const double scale = std::pow(10.0, decimals);
    constexpr double kOnTheGrid = 1e-7;  // of the last place: 5.891 is 5890.9999… thousandths
    const auto end = [&](double value) {
        const std::string text = formatFixed(value, decimals);
        return trimmed ? withoutTrailingZeros(text) : text;
    };
    return end(std::ceil(range.low * scale - kOnTheGrid) / scale) + "～" +
           end(std::floor(range.high * scale + kOnTheGrid) / scale);
}

std::optional<std::string> inOtherUnit(std::string_view typed, Unit from, Unit to) {
    const Reading reading = readField(typed);
    if (reading.kind != Reading::Kind::Number) return std::nullopt;
    return shortText(convertTemperature(reading.value, from, to), kOtherUnitDecimals);
}

}  // namespace kelvora::engineer
