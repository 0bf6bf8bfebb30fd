// SPDX-License-Identifier: MIT
#pragma once

#include "common/phrase.h"

// The texts 接线诊断's controller writes: its table's headings and marks, and why it shows no
// rows. Said through translated(); the tab's own captions go through Qt's translate().
namespace kelvora::engineer {

inline constexpr Phrase kExplanationHeading = KELVORA_TR("diagnosis-tab", "可能的错误");
inline constexpr Phrase kSensorHeading = KELVORA_TR("diagnosis-tab", "按此换算");
inline constexpr Phrase kWireHeading = KELVORA_TR("diagnosis-tab", "补偿导线");
inline constexpr Phrase kTemperatureHeading = KELVORA_TR("diagnosis-tab", "温度");
inline constexpr Phrase kPlausibleHeading = KELVORA_TR("diagnosis-tab", "可能");
inline constexpr Phrase kPlausibleMark = KELVORA_TR("diagnosis-tab", "✓");
inline constexpr Phrase kNoTemperature = KELVORA_TR("diagnosis-tab", "超出范围");
// The fields' names, as the status line quotes them.
inline constexpr Phrase kReadingName = KELVORA_TR("diagnosis-tab", "读数");
inline constexpr Phrase kTerminalName = KELVORA_TR("diagnosis-tab", "端子温度");
inline constexpr Phrase kCableName = KELVORA_TR("diagnosis-tab", "接线盒温度");
inline constexpr Phrase kLeadsName = KELVORA_TR("diagnosis-tab", "每根导线电阻");
inline constexpr Phrase kExpectLowName = KELVORA_TR("diagnosis-tab", "工艺温度下限");
inline constexpr Phrase kExpectHighName = KELVORA_TR("diagnosis-tab", "工艺温度上限");
inline constexpr Phrase kOneEnd = KELVORA_TR("diagnosis-tab", "工艺温度应给出上下两端");
inline constexpr Phrase kExpectNotRising = KELVORA_TR("diagnosis-tab", "工艺温度下限不应高于上限");
inline constexpr Phrase kNegativeLeads = KELVORA_TR("diagnosis-tab", "导线电阻不应小于 0 Ω");

}  // namespace kelvora::engineer
