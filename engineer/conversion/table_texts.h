// SPDX-License-Identifier: MIT
#pragma once

#include "common/phrase.h"

// The words of the graduation tables the window writes: its dialog and what the status line
// says of a table. Texts with blanks are filled by fillText.
namespace kelvora::engineer {

inline constexpr Phrase kTableButton = KELVORA_TR("engineer", "分度表…");
inline constexpr Phrase kTableTitle = KELVORA_TR("engineer", "分度表");
inline constexpr Phrase kTableKindCaption = KELVORA_TR("engineer", "类型");
inline constexpr Phrase kTableStartCaption = KELVORA_TR("engineer", "起点");
inline constexpr Phrase kTableEndCaption = KELVORA_TR("engineer", "终点");
inline constexpr Phrase kTableStepCaption = KELVORA_TR("engineer", "步长");
inline constexpr Phrase kTableFormatCaption = KELVORA_TR("engineer", "格式");
inline constexpr Phrase kTableGbk = KELVORA_TR("engineer", "GBK 文本（.txt）");
inline constexpr Phrase kTableCsv = KELVORA_TR("engineer", "CSV（.csv）");
inline constexpr Phrase kTableWrite = KELVORA_TR("engineer", "写入…");
inline constexpr Phrase kTableCancel = KELVORA_TR("engineer", "取消");
inline constexpr Phrase kTableGbkFilter = KELVORA_TR("engineer", "GBK 文本 (*.txt)");
inline constexpr Phrase kTableCsvFilter = KELVORA_TR("engineer", "CSV 文件 (*.csv)");
// The end of a range the library refused, for the refusal's {what}.
inline constexpr Phrase kTableRangeEnd = KELVORA_TR("engineer", "分度表的端点");
inline constexpr Phrase kTableWritten = KELVORA_TR("engineer", "分度表已写入 {path}（{rows} 行）");
inline constexpr Phrase kTableRefused = KELVORA_TR("engineer", "无法写入分度表 {path}：{reason}");
inline constexpr Phrase kTableFailedKept =
    KELVORA_TR("engineer", "分度表 {path} 写入失败：{reason}；原有的分度表保持不变");
inline constexpr Phrase kTableFailedNone =
    KELVORA_TR("engineer", "分度表 {path} 写入失败：{reason}；未写入任何分度表");
inline constexpr Phrase kTableCancelledKept =
    KELVORA_TR("engineer", "分度表 {path} 已取消：原有的分度表保持不变");
inline constexpr Phrase kTableCancelledNone =
    KELVORA_TR("engineer", "分度表 {path} 已取消：未写入任何分度表");
// 分度表… while a setting is still being typed.
inline constexpr Phrase kTableSettingsUnfinished =
    KELVORA_TR("engineer", "设置尚未填完：无法写入分度表");

}  // namespace kelvora::engineer
