// SPDX-License-Identifier: MIT
#pragma once

#include <kelvora/limits.h>
#include <kelvora/units.h>

#include <optional>
#include <string>
#include <string_view>

// Numbers the window writes beside what it converts: coefficients, settings and range ends.
namespace kelvora::engineer {

// The shortest text that reads back as `value`: "0.0039083", "-5.775e-07", "1000".
std::string exactText(double value);

// `value` to `digits` significant digits, without trailing zeros: what the coefficients read
// that follow from α, δ and β, without the last digits' rounding noise.
std::string significantText(double value, int digits);

// `value` rounded to `decimals` places, without trailing zeros: "-270", "2501.6".
std::string shortText(double value, int decimals);

// "low～high" to `decimals` places, each end rounded inwards, so that every value the text
// covers lies in `range`; with `trimmed`, without trailing zeros.
std::string rangeText(Limits range, int decimals, bool trimmed);

// A temperature typed in `from` as the same temperature in `to`, to six places without trailing
// zeros: what a setting reads after a change of unit. Nothing when `typed` is no number.
std::optional<std::string> inOtherUnit(std::string_view typed, Unit from, Unit to);

}  // namespace kelvora::engineer
