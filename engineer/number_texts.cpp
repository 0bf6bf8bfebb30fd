// SPDX-License-Identifier: MIT
#include "engineer/number_texts.h"

#include <kelvora/temperatures.h>

#include "common/fill_text.h"
#include "engineer/engineer_texts.h"
#include "engineer/field_reading.h"

namespace kelvora::engineer {
namespace {

// Words a range for display and carries a typed temperature over to another unit, both as text.
constexpr int kOtherUnitDecimals = 6;  // of a setting taken into another unit

}  // namespace

std::string rangeText(Limits range, int decimals, TrailingZeros zeros) {
    const RangeEndTexts ends = inwardRangeEnds(range, decimals, zeros);
    return fillText(translated(kRange), {{"low", ends.low}, {"high", ends.high}});
}

std::optional<std::string> inOtherUnit(std::string_view typed, Unit from, Unit to) {
    const Reading reading = readField(typed);
    // Text that does not read as a number yields nothing, so the caller decides what becomes of
    // it.
    if (reading.kind != Reading::Kind::Number) return std::nullopt;
    // A typed 100 in ℃ becomes 212 in ℉.
    return shortText(convertTemperature(reading.value, from, to), kOtherUnitDecimals);
}

}  // namespace kelvora::engineer
