// SPDX-License-Identifier: MIT
#pragma once

#include "common/phrase.h"

// What kelvora-cli says about the values it converts and the files it reads and writes, each a
// whole sentence in the user's language. Its usage messages are the parser's, in English.
namespace kelvora::cli {

// The names in braces are slots that fillText fills by name, so a translation may move them but
// must keep their spelling.
inline constexpr Phrase kLineOf = KELVORA_TR("cli", "第 {line} 行：");
inline constexpr Phrase kWarning = KELVORA_TR("cli", "警告：{text}");
inline constexpr Phrase kReadInPart = KELVORA_TR("cli", "值“{value}”被读作 {number}");
inline constexpr Phrase kNotANumber =
    KELVORA_TR("cli", "窗口把值“{value}”读作 {number}：不是数，未换算");
inline constexpr Phrase kWindowShowsNothing = KELVORA_TR("cli", "窗口对 {value} 什么也不显示");
inline constexpr Phrase kWindowShowsInstead =
    KELVORA_TR("cli", "窗口对 {value} 显示 {text}，不是换算结果");
// The limit is written out in this text and in kRowTooLong, so both must change with it.
inline constexpr Phrase kInputLineTooLong =
    KELVORA_TR("cli", "标准输入的第 {line} 行超过 1 MiB：未换算");

// The reason is itself a finished text, such as kRowTooLong or kCellNotANumber, so those carry no
// line number of their own.
inline constexpr Phrase kRowNotConverted = KELVORA_TR("cli", "第 {line} 行未换算：{reason}");
inline constexpr Phrase kRowTooLong = KELVORA_TR("cli", "该行超过 1 MiB");
// Columns are counted from 1 here: index 0 is shown as 1.
inline constexpr Phrase kRowWithoutColumn = KELVORA_TR("cli", "该行没有第 {column} 列");
// The value arrives already quoted by inQuotes, so this text adds no quotes, unlike kReadInPart.
inline constexpr Phrase kCellNotANumber = KELVORA_TR("cli", "{value} 不是数");
inline constexpr Phrase kJunctionNotANumber = KELVORA_TR("cli", "其参考端温度 {value} 不是数");

inline constexpr Phrase kTableStart = KELVORA_TR("cli", "起点");
inline constexpr Phrase kTableEnd = KELVORA_TR("cli", "终点");
inline constexpr Phrase kTableStep = KELVORA_TR("cli", "步进");
inline constexpr Phrase kBoundReadInPart = KELVORA_TR("cli", "{bound}“{value}”被读作 {number}");
inline constexpr Phrase kMoreRowsRefused =
    KELVORA_TR("cli", "另有 {count} 行以同样的原因被拒绝，其结果为空");

// Takes the place of a path in messages when the column command's file is "-".
inline constexpr Phrase kStandardInput = KELVORA_TR("cli", "标准输入");
inline constexpr Phrase kStandardOutput = KELVORA_TR("cli", "标准输出");
inline constexpr Phrase kCannotExport =
    KELVORA_TR("cli", "无法导出到 {path}：{reason}（未写入任何内容）");
// This text and the next promise different things about the disk, the old table unchanged or no
// table written, so the choice between them must match what really happened.
inline constexpr Phrase kCannotWriteTableKept =
    KELVORA_TR("cli", "无法写入 {path}：{reason}（原有的分度表未改动）");
inline constexpr Phrase kCannotWriteNoTable =
    KELVORA_TR("cli", "无法写入 {path}：{reason}（没有写入分度表）");
inline constexpr Phrase kCannotWrite = KELVORA_TR("cli", "无法写入 {path}：{reason}");
inline constexpr Phrase kCannotWriteOutput = KELVORA_TR("cli", "无法写入输出：{reason}");
inline constexpr Phrase kWriteFailed = KELVORA_TR("cli", "写入失败");
inline constexpr Phrase kCannotRead = KELVORA_TR("cli", "无法读取 {what}：{reason}");

}  // namespace kelvora::cli
