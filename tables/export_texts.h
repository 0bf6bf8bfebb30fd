// SPDX-License-Identifier: MIT
#pragma once

#include "common/phrase.h"

// Every text the export shows: its window, its checks, its progress and its outcome.
namespace kelvora::table {

inline constexpr Phrase kExportTitle = KELVORA_TR("table", "导出分度表");
inline constexpr Phrase kSettingTitle = KELVORA_TR("table", "设置错误");

inline constexpr Phrase kEmptyMessage = KELVORA_TR("table", "参数不能为空");
inline constexpr Phrase kStepMessage = KELVORA_TR("table", "步进只能为正数");
inline constexpr Phrase kStartNotBelowEndMessage = KELVORA_TR("table", "起点值应小于终点值");
// A table through the library whose range cannot make rows: falling, or a step lost beside the
// values it is added to.
inline constexpr Phrase kFallingRange =
    KELVORA_TR("table", "分度表的起点 {start} 高于终点 {end}：表中没有任何行");
inline constexpr Phrase kStepLost =
    KELVORA_TR("table", "分度表的步长 {step} 加到 {value} 上不改变其值：表无法逐行前进");
// Texts with blanks, filled by fillText: {type} is Label8 or the option's caption, {range}
// the range caption Label9 or Label10.
inline constexpr Phrase kThermocoupleRangeMessage = KELVORA_TR("table", "超出{type}{range}的范围");
inline constexpr Phrase kResistanceRangeMessage =
    KELVORA_TR("table", "起点值或终点值超出{type}的范围！");

inline constexpr Phrase kDoneMessage = KELVORA_TR("table", "导出完毕！");
inline constexpr Phrase kDoneTitle = KELVORA_TR("table", "恭喜");
// An export that ends early leaves no part of its table: {outcome} says what is there instead.
inline constexpr Phrase kCancelledMessage = KELVORA_TR("table", "导出已取消，{outcome}\n{path}");
inline constexpr Phrase kRefusedMessage = KELVORA_TR("table", "无法导出到文件：\n{path}\n{reason}");
inline constexpr Phrase kFailedMessage =
    KELVORA_TR("table", "无法写入文件：\n{path}\n{reason}\n{outcome}");
inline constexpr Phrase kEarlierTableKept = KELVORA_TR("table", "原有的分度表未改动");
inline constexpr Phrase kNoTableWritten = KELVORA_TR("table", "没有写入分度表");
inline constexpr Phrase kUnusableDirectoryMessage =
    KELVORA_TR("table", "分度表无处可写：程序目录不可写，文档目录的名称无法使用：\n{path}");

// Why a table file was refused or failed.
inline constexpr Phrase kReasonLink =
    KELVORA_TR("table", "它是一个符号链接，分度表不写到链接指向的文件");
inline constexpr Phrase kReasonNotRegular = KELVORA_TR("table", "它不是普通文件");
inline constexpr Phrase kReasonBusy = KELVORA_TR("table", "另一个导出正在写这个文件");
inline constexpr Phrase kReasonNoRoom =
    KELVORA_TR("table", "磁盘空间不足：分度表约需 {needed}，可用 {free}");
inline constexpr Phrase kReasonRemoved = KELVORA_TR("table", "临时文件在导出过程中被删除");
inline constexpr Phrase kReasonChanged = KELVORA_TR("table", "临时文件在导出过程中被其他程序改动");
inline constexpr Phrase kReasonEncoding = KELVORA_TR("table", "有文字无法以 GBK 编码写入");
inline constexpr Phrase kReasonNoSpace = KELVORA_TR("table", "磁盘空间不足");
inline constexpr Phrase kReasonPermission = KELVORA_TR("table", "权限不足");
inline constexpr Phrase kReasonMissing = KELVORA_TR("table", "找不到文件或目录");
inline constexpr Phrase kReasonReadOnly = KELVORA_TR("table", "文件系统只读");
inline constexpr Phrase kReasonTooLarge = KELVORA_TR("table", "文件超出允许的大小");
inline constexpr Phrase kReasonIsDirectory = KELVORA_TR("table", "是一个目录");
inline constexpr Phrase kReasonNotDirectory = KELVORA_TR("table", "路径中有一项不是目录");
inline constexpr Phrase kReasonNameTooLong = KELVORA_TR("table", "文件名太长");
inline constexpr Phrase kReasonBeingRun = KELVORA_TR("table", "文件正被执行");
inline constexpr Phrase kReasonNoDevice = KELVORA_TR("table", "没有这个设备或地址");
inline constexpr Phrase kReasonInputOutput = KELVORA_TR("table", "输入/输出错误");
inline constexpr Phrase kReasonLinkLoop = KELVORA_TR("table", "路径中的符号链接太多或形成循环");

inline constexpr Phrase kProgressLabel =
    KELVORA_TR("table", "正在导出分度表：已写入 {rows} 行，共约 {expected} 行");
inline constexpr Phrase kCancelButton = KELVORA_TR("table", "取消");

}  // namespace kelvora::table
