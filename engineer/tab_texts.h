// SPDX-License-Identifier: MIT
#pragma once

#include <array>
#include <string_view>

#include "common/phrase.h"

// The texts of the engineer's window's tabs beside 换算: 回路校验, the loop-check sheet, and
// 批量转换, the pasted column; what both say of their tables and files. Texts with blanks are
// filled by fillText.
namespace kelvora::engineer {

inline constexpr Phrase kConvertTab = KELVORA_TR("engineer", "换算");
inline constexpr Phrase kLoopTab = KELVORA_TR("engineer", "回路校验");
inline constexpr Phrase kPasteTab = KELVORA_TR("engineer", "批量转换");
inline constexpr Phrase kDiagnosisTab = KELVORA_TR("engineer", "接线诊断");

// What both tables do, on their buttons, and what their files come to.
inline constexpr Phrase kCopyCaption = KELVORA_TR("engineer", "复制");
inline constexpr Phrase kSaveCsvCaption = KELVORA_TR("engineer", "保存 CSV…");
inline constexpr Phrase kCsvFilter = KELVORA_TR("engineer", "CSV 文件 (*.csv)");
inline constexpr Phrase kSaved = KELVORA_TR("engineer", "已保存到 {file}");
inline constexpr Phrase kNotSaved = KELVORA_TR("engineer", "未能保存 {file}：{reason}");
inline constexpr Phrase kCopied = KELVORA_TR("engineer", "已复制 {rows} 行");

// 回路校验: its inputs, which are also the controls' accessible names.
inline constexpr Phrase kLowCaption = KELVORA_TR("engineer", "量程下限");
inline constexpr Phrase kHighCaption = KELVORA_TR("engineer", "量程上限");
inline constexpr Phrase kOutputCaption = KELVORA_TR("engineer", "输出");
inline constexpr Phrase kOutputLowName = KELVORA_TR("engineer", "输出下限");
inline constexpr Phrase kOutputHighName = KELVORA_TR("engineer", "输出上限");
inline constexpr Phrase kOutputUnitName = KELVORA_TR("engineer", "输出单位");
inline constexpr std::array<std::string_view, 2> kOutputUnits{"mA", "V"};
inline constexpr Phrase kPointsCaption = KELVORA_TR("engineer", "校验点");
inline constexpr std::string_view kPercent = "%";
inline constexpr Phrase kTerminalCaption = KELVORA_TR("engineer", "端子温度");
inline constexpr Phrase kTerminalValue = KELVORA_TR("engineer", "{value} {unit}（参考端温度）");
inline constexpr Phrase kPrintCaption = KELVORA_TR("engineer", "打印…");
inline constexpr Phrase kSavePdfCaption = KELVORA_TR("engineer", "保存 PDF…");
inline constexpr Phrase kPdfFilter = KELVORA_TR("engineer", "PDF 文件 (*.pdf)");
inline constexpr Phrase kSheetFileName = KELVORA_TR("engineer", "回路校验-{type}");
inline constexpr Phrase kNotPrinted = KELVORA_TR("engineer", "未能打印到 {printer}");
inline constexpr Phrase kPrinted = KELVORA_TR("engineer", "已发送到打印机 {printer}");

// The sheet's columns; 实测 and 误差 are filled in by hand.
inline constexpr Phrase kPointHeading = KELVORA_TR("engineer", "校验点");
inline constexpr Phrase kTemperatureHeading = KELVORA_TR("engineer", "温度");
inline constexpr std::string_view kEmfHeading = "E(t)";
inline constexpr Phrase kEmfDetail = KELVORA_TR("engineer", "参考端 0 ℃");
inline constexpr Phrase kSourceHeading = KELVORA_TR("engineer", "应输入");
inline constexpr std::string_view kSourceDetail = "E(t)−E({terminal} {unit})";
inline constexpr std::string_view kResistanceHeading = "R(t)";
inline constexpr Phrase kExpectedHeading = KELVORA_TR("engineer", "应有输出");
inline constexpr Phrase kMeasuredHeading = KELVORA_TR("engineer", "实测");
inline constexpr Phrase kErrorHeading = KELVORA_TR("engineer", "误差");

// The printed sheet: its title, what it is for, and the lines filled in by hand.
inline constexpr Phrase kSheetTitle = KELVORA_TR("engineer", "回路校验单");
inline constexpr Phrase kParticular = KELVORA_TR("engineer", "{name}：{value}");
inline constexpr Phrase kRangeValue = KELVORA_TR("engineer", "{low}～{high} {unit}");
inline constexpr Phrase kCalibrationCaption = KELVORA_TR("engineer", "校准系数");
inline constexpr Phrase kCalibrationValue =
    KELVORA_TR("engineer", "R0 = {R0} Ω，A = {A}，B = {B}，C = {C}");
inline constexpr Phrase kPrintedOn = KELVORA_TR("engineer", "制表日期");
// Each with a line to write on after it.
inline constexpr Phrase kSignatureCaption = KELVORA_TR("engineer", "{name}：");
inline constexpr std::array<Phrase, 3> kSignatures{KELVORA_TR("engineer", "位号"),
                                                   KELVORA_TR("engineer", "校验人"),
                                                   KELVORA_TR("engineer", "日期")};

// Why there is no sheet, on the tab's status line.
inline constexpr Phrase kRangeCaption =
    KELVORA_TR("engineer", "量程");  // the {what} of kOutsideRange
inline constexpr Phrase kRangeNotRising =
    KELVORA_TR("engineer", "量程下限 {low} {unit} 应低于量程上限 {high} {unit}");
inline constexpr Phrase kOutputEnds =
    KELVORA_TR("engineer", "输出 {low}～{high} {unit} 的两端应为两个不同的数");
inline constexpr Phrase kPointOutside = KELVORA_TR("engineer", "校验点 {point} % 不在 0～100 % 内");
inline constexpr Phrase kEmptyPoint =
    KELVORA_TR("engineer", "校验点中有空项：两个逗号之间应有一个百分数");

// 批量转换.
inline constexpr Phrase kDirectionCaption = KELVORA_TR("engineer", "方向");
inline constexpr std::array<Phrase, 2> kDirections{KELVORA_TR("engineer", "温度→信号"),
                                                   KELVORA_TR("engineer", "信号→温度")};
inline constexpr Phrase kPasteCaption = KELVORA_TR("engineer", "粘贴");
inline constexpr Phrase kCancelCaption = KELVORA_TR("engineer", "取消");
inline constexpr Phrase kProgressName = KELVORA_TR("engineer", "进度");
inline constexpr Phrase kPasteFileName = KELVORA_TR("engineer", "批量转换-{type}");
inline constexpr Phrase kLineHeading = KELVORA_TR("engineer", "行号");
inline constexpr Phrase kReasonHeading = KELVORA_TR("engineer", "未转换的原因");
// Why a line is not converted, in its row.
inline constexpr Phrase kTooManyValues = KELVORA_TR("engineer", "一行最多两个值：读数和参考端温度");
inline constexpr Phrase kSecondValue =
    KELVORA_TR("engineer", "热电阻的一行只能有一个值，“{text}”多余");
// On the status line.
inline constexpr Phrase kNoText = KELVORA_TR("engineer", "剪贴板中没有文本");
inline constexpr Phrase kTooLarge = KELVORA_TR("engineer", "粘贴的文本超过 4 GB，未转换");
inline constexpr Phrase kNoLines = KELVORA_TR("engineer", "粘贴的文本中没有要转换的行");
inline constexpr Phrase kConverting = KELVORA_TR("engineer", "正在转换 {total} 行…");
inline constexpr Phrase kAllConverted = KELVORA_TR("engineer", "已转换 {converted} 行");
inline constexpr Phrase kSomeFailed =
    KELVORA_TR("engineer", "已转换 {converted} 行；{failed} 行未能转换：第 {lines} 行");
// More lines failed than are named.
inline constexpr Phrase kManyFailed =
    KELVORA_TR("engineer", "已转换 {converted} 行；{failed} 行未能转换：第 {lines} 等行");
inline constexpr Phrase kLineSeparator = KELVORA_TR("engineer", "、");
inline constexpr Phrase kCancelled =
    KELVORA_TR("engineer", "已取消：{total} 行中已读 {done} 行。{result}");

}  // namespace kelvora::engineer
