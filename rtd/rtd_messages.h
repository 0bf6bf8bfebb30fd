#pragma once

#include <string_view>

namespace kelvora::rtd {

inline constexpr std::string_view kExceedsPrefix = "超出";
inline constexpr std::string_view kOutOfRangeTitle = "超出范围";
inline constexpr std::string_view kFriendlyNoticeTitle = "温馨提示";
inline constexpr std::string_view kUnrealisticTemperatureMessage = "请检查您是否输入了不切实际的温度值!";
inline constexpr std::string_view kUnrealisticResistanceMessage = "请检查您是否输入了不切实际的阻值!";
inline constexpr std::string_view kNonPositiveResistanceMessage = "阻值不可能为0或负值！";
inline constexpr std::string_view kBeyondRangeMarker = "超限";

}  // namespace kelvora::rtd
