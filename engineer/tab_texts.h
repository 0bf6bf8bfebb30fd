// SPDX-License-Identifier: MIT
#pragma once

#include <array>
#include <string_view>

// The texts of the engineer's window's tabs beside 换算: 回路校验, the loop-check sheet, and
// 批量转换, the pasted column; what both say of their tables and files. Texts with blanks are
// filled by fillText.
namespace kelvora::engineer {

inline constexpr std::string_view kConvertTab = "换算";
inline constexpr std::string_view kLoopTab = "回路校验";
inline constexpr std::string_view kPasteTab = "批量转换";

// What both tables do, on their buttons, and what their files come to.
inline constexpr std::string_view kCopyCaption = "复制";
inline constexpr std::string_view kSaveCsvCaption = "保存 CSV…";
inline constexpr std::string_view kCsvFilter = "CSV 文件 (*.csv)";
inline constexpr std::string_view kSaved = "已保存到 {file}";
inline constexpr std::string_view kNotSaved = "未能保存 {file}：{reason}";
inline constexpr std::string_view kCopied = "已复制 {rows} 行";

// 回路校验: its inputs, which are also the controls' accessible names.
inline constexpr std::string_view kLowCaption = "量程下限";
inline constexpr std::string_view kHighCaption = "量程上限";
inline constexpr std::string_view kOutputCaption = "输出";
inline constexpr std::string_view kOutputLowName = "输出下限";
inline constexpr std::string_view kOutputHighName = "输出上限";
inline constexpr std::string_view kOutputUnitName = "输出单位";
inline constexpr std::array<std::string_view, 2> kOutputUnits{"mA", "V"};
inline constexpr std::string_view kPointsCaption = "校验点";
inline constexpr std::string_view kPercent = "%";
inline constexpr std::string_view kTerminalCaption = "端子温度";
inline constexpr std::string_view kTerminalValue = "{value} {unit}（参考端温度）";
inline constexpr std::string_view kPrintCaption = "打印…";
inline constexpr std::string_view kSavePdfCaption = "保存 PDF…";
inline constexpr std::string_view kPdfFilter = "PDF 文件 (*.pdf)";
inline constexpr std::string_view kSheetFileName = "回路校验-{type}";
inline constexpr std::string_view kNotPrinted = "未能打印到 {printer}";
inline constexpr std::string_view kPrinted = "已发送到打印机 {printer}";

// The sheet's columns; 实测 and 误差 are filled in by hand.
inline constexpr std::string_view kPointHeading = "校验点";
inline constexpr std::string_view kTemperatureHeading = "温度";
inline constexpr std::string_view kEmfHeading = "E(t)";
inline constexpr std::string_view kEmfDetail = "参考端 0 ℃";
inline constexpr std::string_view kSourceHeading = "应输入";
inline constexpr std::string_view kSourceDetail = "E(t)−E({terminal} {unit})";
inline constexpr std::string_view kResistanceHeading = "R(t)";
inline constexpr std::string_view kExpectedHeading = "应有输出";
inline constexpr std::string_view kMeasuredHeading = "实测";
inline constexpr std::string_view kErrorHeading = "误差";

// The printed sheet: its title, what it is for, and the lines filled in by hand.
inline constexpr std::string_view kSheetTitle = "回路校验单";
inline constexpr std::string_view kParticular = "{name}：{value}";
inline constexpr std::string_view kRangeValue = "{low}～{high} {unit}";
inline constexpr std::string_view kCalibrationCaption = "校准系数";
inline constexpr std::string_view kCalibrationValue = "R0 = {R0} Ω，A = {A}，B = {B}，C = {C}";
inline constexpr std::string_view kPrintedOn = "制表日期";
inline constexpr std::array<std::string_view, 3> kSignatures{"位号", "校验人", "日期"};

// Why there is no sheet, on the tab's status line.
inline constexpr std::string_view kRangeCaption = "量程";  // the {what} of kOutsideRange
inline constexpr std::string_view kRangeNotRising =
    "量程下限 {low} {unit} 应低于量程上限 {high} {unit}";
inline constexpr std::string_view kOutputEnds = "输出 {low}～{high} {unit} 的两端应为两个不同的数";
inline constexpr std::string_view kPointOutside = "校验点 {point} % 不在 0～100 % 内";
inline constexpr std::string_view kEmptyPoint = "校验点中有空项：两个逗号之间应有一个百分数";

// 批量转换.
inline constexpr std::string_view kDirectionCaption = "方向";
inline constexpr std::array<std::string_view, 2> kDirections{"温度→信号", "信号→温度"};
inline constexpr std::string_view kPasteCaption = "粘贴";
inline constexpr std::string_view kCancelCaption = "取消";
inline constexpr std::string_view kProgressName = "进度";
inline constexpr std::string_view kPasteFileName = "批量转换-{type}";
inline constexpr std::string_view kLineHeading = "行号";
inline constexpr std::string_view kReasonHeading = "未转换的原因";
// Why a line is not converted, in its row.
inline constexpr std::string_view kTooManyValues = "一行最多两个值：读数和参考端温度";
inline constexpr std::string_view kSecondValue = "热电阻的一行只能有一个值，“{text}”多余";
// On the status line.
inline constexpr std::string_view kNoText = "剪贴板中没有文本";
inline constexpr std::string_view kTooLarge = "粘贴的文本超过 4 GB，未转换";
inline constexpr std::string_view kNoLines = "粘贴的文本中没有要转换的行";
inline constexpr std::string_view kConverting = "正在转换 {total} 行…";
inline constexpr std::string_view kAllConverted = "已转换 {converted} 行";
inline constexpr std::string_view kSomeFailed =
    "已转换 {converted} 行；{failed} 行未能转换：第 {lines} 行";
// More lines failed than are named.
inline constexpr std::string_view kManyFailed =
    "已转换 {converted} 行；{failed} 行未能转换：第 {lines} 等行";
inline constexpr std::string_view kLineSeparator = "、";
inline constexpr std::string_view kCancelled = "已取消：{total} 行中已读 {done} 行。{result}";

}  // namespace kelvora::engineer
