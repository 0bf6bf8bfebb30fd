// SPDX-License-Identifier: MIT
#pragma once

#include <kelvora/limits.h>
#include <kelvora/units.h>

#include <optional>
#include <string>
#include <string_view>

#include "common/number_text.h"

// Numbers the window writes beside what it converts, in its own words: range ends and
// settings. The texts of single numbers are common/number_text's.
namespace kelvora::engineer {

// "low～high" to `decimals` places, each end rounded inwards, so that every value the text
// covers lies in `range`.
std::string rangeText(Limits range, int decimals, TrailingZeros zeros);

// A temperature typed in `from` as the same temperature in `to`, to six places without trailing
// zeros: what a setting reads after a change of unit. Nothing when `typed` is no number.
std::optional<std::string> inOtherUnit(std::string_view typed, Unit from, Unit to);

}  // namespace kelvora::engineer
