// SPDX-License-Identifier: MIT
#pragma once

#include <array>
#include <string_view>

#include "common/phrase.h"

// The engineer's window's texts: the captions that name its controls and everything its
// controller writes; the frames' captions and the coefficients' units stand in the window's
// layout table. Texts with blanks are filled by fillText.
namespace kelvora::engineer {

inline constexpr std::string_view kWindowTitle = "工程计算";
inline constexpr std::string_view kNotLoaded = "无法打开工程计算窗口：{reason}";

// Captions, which are also the controls' accessible names.
inline constexpr std::string_view kTypeCaption = "分度号";
inline constexpr std::string_view kUnitCaption = "温度单位";
inline constexpr std::string_view kExactCaption = "精确反算";
inline constexpr std::string_view kTemperatureCaption = "温度";
inline constexpr std::string_view kEmfCaption = "电势";
inline constexpr std::string_view kResistanceCaption = "阻值";
inline constexpr std::string_view kEmfUnit = "mV";
inline constexpr std::string_view kResistanceUnit = "Ω";
inline constexpr std::string_view kJunctionCaption = "参考端温度";
// R0, A, B, C: also how the library names the coefficient it refuses.
inline constexpr std::string_view kAlphaDeltaBetaCaption = "α, δ, β";
inline constexpr std::string_view kRestoreCaption = "恢复标准值";
inline constexpr std::string_view kSensitivityCaption = "灵敏度";
inline constexpr std::string_view kClassCaption = "允差等级";
inline constexpr std::string_view kClassSuffix = "级";  // after the class's name: "1级", "AA级"
// The accessible names of what the window writes.
inline constexpr std::string_view kToleranceName = "允差";
inline constexpr std::string_view kStatusName = "状态";
inline constexpr std::string_view kSettingsNotSaved = "设置文件不是普通文件，设置未保存";

// The curve's axes and the values of one of its points.
inline constexpr std::string_view kTemperatureAxis = "温度（{unit}）";
inline constexpr std::string_view kSignalAxis = "{name}（{unit}）";
inline constexpr std::string_view kPointValues = "{t} {unit}，{signal} {signalUnit}";

inline constexpr std::string_view kEmfSensitivity = "{value} µV/{unit}";
inline constexpr std::string_view kResistanceSensitivity = "{value} Ω/{unit}";
inline constexpr std::string_view kTolerance = "±{degrees} {unit}（±{signal} {signalUnit}）";
inline constexpr std::string_view kNoClass = "{type} 没有允差等级";
inline constexpr std::string_view kOutsideClass =
    "{t} {unit} 不在{class}的适用范围（{range} {unit}）内";

// Why nothing is converted, on the status line.
inline constexpr std::string_view kNotANumber = "{what}“{text}”不是数字";
// "-", "1e": what a digit more would make a number, said while nothing can be shown.
inline constexpr std::string_view kUnfinished = "{what}“{text}”还不是完整的数";
inline constexpr std::string_view kEmptySetting = "{what}为空";
inline constexpr std::string_view kCoefficientSetting = "校准系数 {name}";  // the {what} above
inline constexpr std::string_view kOutsideRange =
    "{what} {value} {unit} 超出 {type} 的范围（{range} {unit}）";
inline constexpr std::string_view kOutsideRangeWithJunction =
    "{what} {value} {unit} 超出 {type} 在参考端 {junction} {temperatureUnit} 时的范围（{range} "
    "{unit}）";
inline constexpr std::string_view kNotThreeNumbers = "α, δ, β 应为以逗号分开的三个数";
inline constexpr std::string_view kCoefficientNotFinite =
    "校准系数 {coefficient} 不是有限的数，未使用";
inline constexpr std::string_view kR0NotPositive = "校准系数 R0 = {value} Ω 应大于 0 Ω，未使用";
inline constexpr std::string_view kR0OutOfBounds =
    "校准系数 R0 = {value} Ω 超出热电阻的 {range} Ω，未使用";
// After one of the three reasons below: what R(t) must do.
inline constexpr std::string_view kCalibrationFault =
    "校准系数 {coefficient} = {value} 使 R(t) 在 {t} {unit} 处{reason}，未使用：R(t) 在 {range} "
    "{unit} 内应{must}";
inline constexpr std::string_view kRisesAboveZero = "上升且大于 0 Ω";  // the {must} above
inline constexpr Phrase kMustFall = KELVORA_TR("engineer", "下降");    // a thermistor's
inline constexpr std::string_view kFalls = "下降";
inline constexpr Phrase kRises = KELVORA_TR("engineer", "上升");
inline constexpr Phrase kRangeEndRefused =
    KELVORA_TR("engineer",
               "校准系数 {coefficient} = {value} ℃ 不能作范围的一端，未使用：两端应高于 "
               "−273.15 ℃，且下端低于上端");
inline constexpr Phrase kResistanceOutOfBounds =
    KELVORA_TR("engineer", "校准系数 {coefficient} = {value} Ω 超出可用的范围，未使用");
inline constexpr std::string_view kNotAboveZero = "不大于 0 Ω";
inline constexpr std::string_view kOverflows = "溢出";
inline constexpr std::string_view kTooFlat =
    "校准系数 {coefficient} = {value} 使 R(t) 在 {range} {unit} 内几乎不变，未使用：R(t) "
    "应随温度上升";

// The headings of the 分度号 list, by the library's family; one it has no words for is headed
// by its own name.
struct FamilyCaption {
    std::string_view family;
    Phrase caption;
};
inline constexpr FamilyCaption kFamilyCaptions[] = {
    {"thermocouple", KELVORA_TR("engineer", "热电偶")},
    {"resistance thermometer", KELVORA_TR("engineer", "热电阻")},
    {"platinum", KELVORA_TR("engineer", "铂电阻（其他曲线与 R0）")},
    {"nickel", KELVORA_TR("engineer", "镍电阻")},
    {"thermistor", KELVORA_TR("engineer", "NTC 热敏电阻")},
};

}  // namespace kelvora::engineer
