// SPDX-License-Identifier: MIT
#include "sensor/messages.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <stdexcept>

namespace kelvora::sensor {
namespace {

// A typed minus reads as a hyphen; the messages print the minus sign.
std::string withMinusSign(std::string text) {
    if (!text.empty() && text.front() == '-') text.replace(0, 1, "−");
    return text;
}

// Six significant digits: range ends as the standards print them.
std::string endText(double value) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.6g", value);
    return withMinusSign(buffer);
}

}  // namespace

std::string valueText(double value) {
    char buffer[32];
    const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value);
    return withMinusSign(std::string(buffer, error == std::errc{} ? end : buffer));
}

std::string temperatureText(double celsius, Unit unit) {
    return endText(fromCelsius(celsius, unit)) + " " + std::string(unitInfo(unit).csvSymbol);
}

std::string temperatureRangeText(Limits celsius, Unit unit) {
    return endText(fromCelsius(celsius.low, unit)) + "…" + temperatureText(celsius.high, unit);
}

std::string signalRangeText(Limits range, std::string_view unit) {
    // Four decimals, each end rounded inwards, so that every value shown lies in the range:
    // R's exact inverse ends at 21.10267 mV, which 21.103 would claim.
    constexpr double kScale = 1e4;
    const auto text = [](double value) {
        char buffer[48];
        std::snprintf(buffer, sizeof buffer, "%.4f", value);
        std::string digits(buffer);
        while (digits.back() == '0') digits.pop_back();
        if (digits.back() == '.') digits.pop_back();
        return withMinusSign(digits == "-0" ? "0" : digits);
    };
    constexpr double kOnTheGrid = 1e-7;  // of the last decimal: 5.891 is 58909.999… ten-thousandths
    return text(std::ceil(range.low * kScale - kOnTheGrid) / kScale) + "…" +
           text(std::floor(range.high * kScale + kOnTheGrid) / kScale) + " " + std::string(unit);
}

std::string outsideText(std::string_view what, double value, Unit unit, std::string_view sensor,
                        Limits celsius) {
    return std::string(what) + " " + valueText(value) + " " +
           std::string(unitInfo(unit).csvSymbol) + " is outside " + std::string(sensor) + "'s " +
           temperatureRangeText(celsius, unit);
}

void requireEqualLengths(std::size_t input, std::size_t output) {
    if (input != output)
        throw std::invalid_argument("the output holds " + std::to_string(output) + " values for " +
                                    std::to_string(input) + " inputs");
}

}  // namespace kelvora::sensor
