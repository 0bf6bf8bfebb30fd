// SPDX-License-Identifier: MIT
#include "engineer/shared/table_files.h"

#include <QClipboard>
#include <QDir>
#include <QFileDialog>
#include <QGuiApplication>
#include <QSaveFile>
#include <QStandardPaths>
#include <string>

#include "common/fill_text.h"
#include "engineer/tab_texts.h"
#include "ui/qt/file_dialog_locale.h"
#include "ui/qt/frame_placement.h"

namespace kelvora::engineer {

// Takes a table or finished bytes out of the window, to the clipboard or to a file. For a file,
// the caller asks for a name, makes the bytes, with csvFile in the case of a table, and hands both
// to saveFile. Copying and saving return words ready for the status line.
QString copyTable(const TextTable& table) {
    QGuiApplication::clipboard()->setText(QString::fromStdString(tabSeparated(table)));
    return QString::fromStdString(
        fillText(translated(kCopied), {{"rows", std::to_string(table.rowCount())}}));
}

std::optional<QString> askFileName(QWidget* parent, const QString& name, const QString& suffix,
                                   const QString& filter) {
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    QFileDialog dialog(parent, QString(), QDir(folder).filePath(name + u'.' + suffix), filter);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    // Added when the user types a name without a suffix: "points" becomes "points.csv" for the
    // suffix "csv".
    dialog.setDefaultSuffix(suffix);
    ui::showInProgramLocale(dialog);
    if (parent) ui::fitOnScreenOf(dialog, *parent);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
    return dialog.selectedFiles().front();
}

Saved saveFile(const QString& path, const QByteArray& bytes) {
    QSaveFile file(path);
    const QString shown = QDir::toNativeSeparators(path);
    // QSaveFile writes to a temporary file and replaces the target only in commit(). The tests run
    // in order, so a failed open or a short write returns before commit() and the earlier file
    // stays.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
        return {QString::fromStdString(fillText(
                    translated(kNotSaved),
                    {{"file", shown.toStdString()}, {"reason", file.errorString().toStdString()}})),
                false};
    return {QString::fromStdString(fillText(translated(kSaved), {{"file", shown.toStdString()}})),
            true};
}

QByteArray csvFile(const TextTable& table) {
    return QByteArray("\xEF\xBB\xBF") + QByteArray::fromStdString(commaSeparated(table));
}

}  // namespace kelvora::engineer
