// SPDX-License-Identifier: MIT
#include "common/number_text.h"

#include <charconv>
#include <cmath>

namespace kelvora {
namespace {

// Turns doubles into text, either straight through std::to_chars or by way of formatFixed, with or
// without its trailing zeros. inwardRangeEnds scales each end to units of the last decimal, rounds
// there and scales back to print.
std::string withoutTrailingZeros(std::string text) {
    // Without a point the zeros belong to the whole number: 100 must not become 1.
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

std::string withMinusSign(std::string text) {
    if (!text.empty() && text.front() == '-') text.replace(0, 1, "−");
    return text;
}

RangeEndTexts inwardRangeEnds(Limits range, int decimals, TrailingZeros zeros) {
    const double scale = std::pow(10.0, decimals);
    // Of the last place: 5.891 is 58909.999… ten-thousandths, and stays 5.891.
    constexpr double kOnTheGrid = 1e-7;
    const auto end = [&](double rounded) {
        return zeros == TrailingZeros::Dropped ? shortText(rounded / scale, decimals)
                                               : formatFixed(rounded / scale, decimals);
    };
    // At 3 decimals a high end of 21.10267 scales to 21102.67, floors to 21102 and prints 21.102.
    // The slack keeps an end that scales a hair short of a whole unit from losing that unit.
    return {end(std::ceil(range.low * scale - kOnTheGrid)),
            end(std::floor(range.high * scale + kOnTheGrid))};
}

}  // namespace kelvora
