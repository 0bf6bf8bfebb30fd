// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <string_view>

#include "rtd/rtd_types.h"

namespace kelvora::rtd {

inline constexpr std::string_view kOutOfRangeTitle = "超出范围";
inline constexpr std::string_view kFriendlyNoticeTitle = "温馨提示";
inline constexpr std::string_view kUnrealisticTemperatureMessage =
    "请检查您是否输入了不切实际的温度值!";
inline constexpr std::string_view kUnrealisticResistanceMessage =
    "请检查您是否输入了不切实际的阻值!";
inline constexpr std::string_view kNonPositiveResistanceMessage = "阻值不可能为0或负值！";
inline constexpr std::string_view kBeyondRangeMarker = "超限";

// The warning for a temperature outside a type's range, from GetR and the R(t) export check:
// "超出Pt100　-200℃～850℃　的范围！".
inline std::string rangeWarning(std::string_view caption, const RtdGroup& group) {
    return "超出" + std::string(caption) + std::string(group.rangeText);
}

}  // namespace kelvora::rtd
