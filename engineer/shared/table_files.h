// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

#include "engineer/text_table.h"

class QWidget;

// What the tabs do with their tables and sheets beyond showing them: the clipboard, and files
// the user names.
namespace kelvora::engineer {

// The table on the clipboard as tab-separated text, for a spreadsheet's cells; the status
// line's words for it.
QString copyTable(const TextTable& table);

// A file name asked for in a save dialog over `parent`, the suggested name `name` and its
// `suffix` in the user's documents; nothing when the user cancels.
std::optional<QString> askFileName(QWidget* parent, const QString& name, const QString& suffix,
                                   const QString& filter);

// `bytes` into `path` whole or not at all: an earlier file stays as it was when writing fails.
// The status line's words for how it went.
struct Saved {
    QString status;
    bool saved;
};
Saved saveFile(const QString& path, const QByteArray& bytes);

// The table as CSV in UTF-8 with a byte-order mark, by which spreadsheet programs in a Chinese
// locale read the headings rightly.
QByteArray csvFile(const TextTable& table);

}  // namespace kelvora::engineer
