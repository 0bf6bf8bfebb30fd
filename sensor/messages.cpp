// SPDX-License-Identifier: MIT
#include "sensor/messages.h"

#include <stdexcept>

#include "common/number_text.h"

namespace kelvora::sensor {
namespace {

constexpr int kSignalDecimals = 4;  // of a signal range's ends
constexpr int kEndDigits = 6;       // range ends as the standards print them

// Rounded to six significant digits, which suits range ends but not a value the caller gave; that
// goes through valueText.
std::string endText(double value) { return withMinusSign(significantText(value, kEndDigits)); }

}  // namespace

// Exact, because a value just past an end must not read like the end: 1372.0000001 at six digits
// would print as 1372.
std::string valueText(double value) { return withMinusSign(exactText(value)); }

// Takes °C whatever `unit` is and converts here, so callers must not convert first: 1372 with °F
// prints 2501.6 °F.
std::string temperatureText(double celsius, Unit unit) {
    return endText(fromCelsius(celsius, unit)) + " " + std::string(unitInfo(unit).csvSymbol);
}

// The unit is printed once, after the high end.
std::string temperatureRangeText(Limits celsius, Unit unit) {
    return endText(fromCelsius(celsius.low, unit)) + "…" + temperatureText(celsius.high, unit);
}

std::string signalRangeText(Limits range, std::string_view unit) {
    const RangeEndTexts ends = inwardRangeEnds(range, kSignalDecimals, TrailingZeros::Dropped);
    return withMinusSign(ends.low) + "…" + withMinusSign(ends.high) + " " + std::string(unit);
}

// `value` is already in `unit` and is printed as it stands, while `celsius` is still in °C and is
// converted on the way out.
std::string outsideText(std::string_view what, double value, Unit unit, std::string_view sensor,
                        Limits celsius) {
    return std::string(what) + " " + valueText(value) + " " +
           std::string(unitInfo(unit).csvSymbol) + " is outside " + std::string(sensor) + "'s " +
           temperatureRangeText(celsius, unit);
}

std::string notASensorText(std::string_view name) {
    // Appended, not added: GCC 12 warns of an overlap it imagines in "'" + std::string(name).
    std::string text = "'";
    text.append(name).append("' is not a sensor type");
    return text;
}

void requireEqualLengths(std::size_t input, std::size_t output) {
    // Two empty spans pass. Three outputs for five inputs give "the output holds 3 values for 5
    // inputs".
    if (input != output)
        throw std::invalid_argument("the output holds " + std::to_string(output) + " values for " +
                                    std::to_string(input) + " inputs");
}

}  // namespace kelvora::sensor
