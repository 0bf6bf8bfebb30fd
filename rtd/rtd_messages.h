// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <string_view>

#include "common/fill_text.h"
#include "common/phrase.h"
#include "rtd/rtd_types.h"

namespace kelvora::rtd {

inline constexpr Phrase kOutOfRangeTitle = KELVORA_TR("rtd", "超出范围");
inline constexpr Phrase kFriendlyNoticeTitle = KELVORA_TR("rtd", "温馨提示");
inline constexpr Phrase kUnrealisticTemperatureMessage =
    KELVORA_TR("rtd", "请检查您是否输入了不切实际的温度值!");
inline constexpr Phrase kUnrealisticResistanceMessage =
    KELVORA_TR("rtd", "请检查您是否输入了不切实际的阻值!");
inline constexpr Phrase kNonPositiveResistanceMessage = KELVORA_TR("rtd", "阻值不可能为0或负值！");
inline constexpr Phrase kRangeWarning = KELVORA_TR("rtd", "超出{type}　{range}　的范围！");
// The field's text in place of a temperature; a table row takes it as the field shows it, so it
// is the same in every language.
inline constexpr std::string_view kBeyondRangeMarker = "超限";

// The warning for a temperature outside a type's range, from GetR and the R(t) export check:
// "超出Pt100　-200℃～850℃　的范围！".
inline std::string rangeWarning(std::string_view caption, const RtdGroup& group) {
    return fillText(translated(kRangeWarning), {{"type", caption}, {"range", group.rangeText}});
}

}  // namespace kelvora::rtd
