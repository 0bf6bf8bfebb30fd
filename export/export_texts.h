#pragma once

#include <string_view>

// Every text the export shows: its window, its checks, its progress and its outcome.
namespace kelvora::table {

inline constexpr std::string_view kExportTitle = "导出分度表";
inline constexpr std::string_view kSettingTitle = "设置错误";

inline constexpr std::string_view kEmptyMessage = "参数不能为空";
inline constexpr std::string_view kStepMessage = "步进只能为正数";
inline constexpr std::string_view kStartNotBelowEndMessage = "起点值应小于终点值";
// Texts with blanks, filled by fillText: {type} is Label8 or the option's caption, {range}
// the range caption Label9 or Label10.
inline constexpr std::string_view kThermocoupleRangeMessage = "超出{type}{range}的范围";
inline constexpr std::string_view kResistanceRangeMessage = "起点值或终点值超出{type}的范围！";

inline constexpr std::string_view kDoneMessage = "导出完毕！";
inline constexpr std::string_view kDoneTitle = "恭喜";
inline constexpr std::string_view kCancelledMessage = "导出已取消，文件中有 {rows} 行：\n{path}";
inline constexpr std::string_view kFailedMessage = "无法写入文件：\n{path}\n{reason}";

inline constexpr std::string_view kProgressLabel =
    "正在导出分度表：已写入 {rows} 行，共约 {expected} 行";
inline constexpr std::string_view kCancelButton = "取消";

}  // namespace kelvora::table
