// SPDX-License-Identifier: MIT
#pragma once

#include <array>
#include <string_view>

#include "common/phrase.h"

// The engineer's window's texts: the captions that name its controls and everything its
// controller writes; the frames' captions and the coefficients' units stand in the window's
// layout table. Texts with blanks are filled by fillText.
namespace kelvora::engineer {

inline constexpr Phrase kWindowTitle = KELVORA_TR("engineer", "工程计算");
inline constexpr Phrase kNotLoaded = KELVORA_TR("engineer", "无法打开工程计算窗口：{reason}");

// Captions, which are also the controls' accessible names.
inline constexpr Phrase kTypeCaption = KELVORA_TR("engineer", "分度号");
inline constexpr Phrase kUnitCaption = KELVORA_TR("engineer", "温度单位");
inline constexpr Phrase kExactCaption = KELVORA_TR("engineer", "精确反算");
inline constexpr Phrase kTemperatureCaption = KELVORA_TR("engineer", "温度");
inline constexpr Phrase kEmfCaption = KELVORA_TR("engineer", "电势");
inline constexpr Phrase kResistanceCaption = KELVORA_TR("engineer", "阻值");
inline constexpr std::string_view kEmfUnit = "mV";
inline constexpr std::string_view kResistanceUnit = "Ω";
inline constexpr Phrase kJunctionCaption = KELVORA_TR("engineer", "参考端温度");
// R0, A, B, C: also how the library names the coefficient it refuses.
inline constexpr std::string_view kAlphaDeltaBetaCaption = "α, δ, β";
inline constexpr Phrase kRestoreCaption = KELVORA_TR("engineer", "恢复标准值");
inline constexpr Phrase kSensitivityCaption = KELVORA_TR("engineer", "灵敏度");
inline constexpr Phrase kClassCaption = KELVORA_TR("engineer", "允差等级");
// A tolerance class by its name: "1级", "AA级".
inline constexpr Phrase kClassName = KELVORA_TR("engineer", "{class}级");
// The windows' language, picked in this window for the next start.
inline constexpr Phrase kLanguageCaption = KELVORA_TR("engineer", "界面语言");
inline constexpr Phrase kLanguageNextStart = KELVORA_TR("engineer", "界面语言在程序下次启动时生效");
// The accessible names of what the window writes.
inline constexpr Phrase kToleranceName = KELVORA_TR("engineer", "允差");
inline constexpr Phrase kStatusName = KELVORA_TR("engineer", "状态");
inline constexpr Phrase kSettingsNotSaved =
    KELVORA_TR("engineer", "设置文件不是普通文件，设置未保存");

// A resistance thermometer's leads and its element's construction: said through translated().
inline constexpr Phrase kLeadsFrameCaption = KELVORA_TR("engineer", "导线");
inline constexpr Phrase kWiringCaption = KELVORA_TR("engineer", "接线");
// In the order of Wiring: 2, 3 and 4 wires.
inline constexpr std::array<Phrase, 3> kWirings{KELVORA_TR("engineer", "二线制"),
                                                KELVORA_TR("engineer", "三线制"),
                                                KELVORA_TR("engineer", "四线制")};
inline constexpr Phrase kLeadCaption = KELVORA_TR("engineer", "导线电阻");
inline constexpr Phrase kLeadUnit = KELVORA_TR("engineer", "Ω/根");
inline constexpr Phrase kMismatchCaption = KELVORA_TR("engineer", "导线电阻差");
inline constexpr Phrase kLeadErrorName = KELVORA_TR("engineer", "导线误差");
inline constexpr Phrase kLeadError = KELVORA_TR("engineer", "未修正误差 {error} {unit}");
inline constexpr Phrase kLeadNegative = KELVORA_TR("engineer", "{what} {value} Ω 应不小于 0 Ω");
inline constexpr Phrase kElementCaption = KELVORA_TR("engineer", "元件");
// In the order of Element: wire-wound, film.
inline constexpr std::array<Phrase, 2> kElements{KELVORA_TR("engineer", "线绕"),
                                                 KELVORA_TR("engineer", "薄膜")};

// The curve's axes and the values of one of its points.
inline constexpr Phrase kTemperatureAxis = KELVORA_TR("engineer", "温度（{unit}）");
inline constexpr Phrase kSignalAxis = KELVORA_TR("engineer", "{name}（{unit}）");
inline constexpr Phrase kPointValues = KELVORA_TR("engineer", "{t} {unit}，{signal} {signalUnit}");

inline constexpr std::string_view kEmfSensitivity = "{value} µV/{unit}";
inline constexpr std::string_view kResistanceSensitivity = "{value} Ω/{unit}";
inline constexpr Phrase kTolerance =
    KELVORA_TR("engineer", "±{degrees} {unit}（±{signal} {signalUnit}）");
inline constexpr Phrase kNoClass = KELVORA_TR("engineer", "{type} 没有允差等级");
inline constexpr Phrase kOutsideClass =
    KELVORA_TR("engineer", "{t} {unit} 不在{class}的适用范围（{range} {unit}）内");

// A range as the messages quote it: "-270.000～1372.000".
inline constexpr Phrase kRange = KELVORA_TR("engineer", "{low}～{high}");

// Why nothing is converted, on the status line.
inline constexpr Phrase kNotANumber = KELVORA_TR("engineer", "{what}“{text}”不是数字");
// "-", "1e": what a digit more would make a number, said while nothing can be shown.
inline constexpr Phrase kUnfinished = KELVORA_TR("engineer", "{what}“{text}”还不是完整的数");
inline constexpr Phrase kEmptySetting = KELVORA_TR("engineer", "{what}为空");
inline constexpr Phrase kCoefficientSetting =
    KELVORA_TR("engineer", "校准系数 {name}");  // the {what} above
inline constexpr Phrase kOutsideRange =
    KELVORA_TR("engineer", "{what} {value} {unit} 超出 {type} 的范围（{range} {unit}）");
inline constexpr Phrase kOutsideRangeWithJunction = KELVORA_TR(
    "engineer",
    "{what} {value} {unit} 超出 {type} 在参考端 {junction} {temperatureUnit} 时的范围（{range} "
    "{unit}）");
inline constexpr Phrase kNotThreeNumbers = KELVORA_TR("engineer", "α, δ, β 应为以逗号分开的三个数");
inline constexpr Phrase kCoefficientNotFinite =
    KELVORA_TR("engineer", "校准系数 {coefficient} 不是有限的数，未使用");
inline constexpr Phrase kR0NotPositive =
    KELVORA_TR("engineer", "校准系数 R0 = {value} Ω 应大于 0 Ω，未使用");
inline constexpr Phrase kR0OutOfBounds =
    KELVORA_TR("engineer", "校准系数 R0 = {value} Ω 超出热电阻的 {range} Ω，未使用");
// After one of the three reasons below: what R(t) must do.
inline constexpr Phrase kCalibrationFault = KELVORA_TR(
    "engineer",
    "校准系数 {coefficient} = {value} 使 R(t) 在 {t} {unit} 处{reason}，未使用：R(t) 在 {range} "
    "{unit} 内应{must}");
// The {must} above: a resistance thermometer's, and a thermistor's, which is kFalls.
inline constexpr Phrase kRisesAboveZero = KELVORA_TR("engineer", "上升且大于 0 Ω");
inline constexpr Phrase kFalls = KELVORA_TR("engineer", "下降");
inline constexpr Phrase kRises = KELVORA_TR("engineer", "上升");
inline constexpr Phrase kRangeEndRefused =
    KELVORA_TR("engineer",
               "校准系数 {coefficient} = {value} ℃ 不能作范围的一端，未使用：两端应高于 "
               "−273.15 ℃，且下端低于上端");
inline constexpr Phrase kResistanceOutOfBounds =
    KELVORA_TR("engineer", "校准系数 {coefficient} = {value} Ω 超出可用的范围，未使用");
inline constexpr Phrase kNotAboveZero = KELVORA_TR("engineer", "不大于 0 Ω");
inline constexpr Phrase kOverflows = KELVORA_TR("engineer", "溢出");
inline constexpr Phrase kTooFlat = KELVORA_TR(
    "engineer",
    "校准系数 {coefficient} = {value} 使 R(t) 在 {range} {unit} 内几乎不变，未使用：R(t) "
    "应随温度上升");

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
