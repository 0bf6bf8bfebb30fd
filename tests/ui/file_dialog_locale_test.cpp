// SPDX-License-Identifier: MIT
// The file dialog speaks Chinese where Qt's own catalogue does not reach: a folder's kind from
// the program's own translation, and sizes and dates in the program's locale, not the system's.
#include "ui/qt/file_dialog_locale.h"

#include <gtest/gtest.h>

#include <QAbstractProxyModel>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QSignalSpy>
#include <QTemporaryDir>

namespace kelvora::ui {
namespace {

// Opens a file dialog on a temporary folder holding one subfolder and one small file, applies the
// program's locale to it and reads the texts of its cells. The native dialog is switched off
// because only Qt's own has the file model and proxy model used here. Cells are read through the
// proxy, as the dialog's view does.
TEST(FileDialogLocale, names_a_folder_and_gives_sizes_and_dates_in_chinese) {
    QTemporaryDir folder;
    ASSERT_TRUE(QDir(folder.path()).mkdir(QStringLiteral("sub")));
    QFile file(folder.filePath(QStringLiteral("a.csv")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(QByteArray(120, 'x'));
    file.close();

    QFileDialog dialog(nullptr, QString(), folder.path());
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    showInProgramLocale(dialog);
    auto* files = dialog.findChild<QFileSystemModel*>();
    ASSERT_NE(files, nullptr);
    // The model loads folders on a thread of its own. Waiting only while rows are missing matters:
    // if the signal had already passed, the wait would run into its ten-second limit and fail.
    QSignalSpy loaded(files, &QFileSystemModel::directoryLoaded);
    const QModelIndex root = files->index(folder.path());
    if (files->rowCount(root) < 2) {
        ASSERT_TRUE(loaded.wait(10000));
    }
    ASSERT_EQ(files->rowCount(root), 2);

    QAbstractProxyModel* shown = dialog.proxyModel();
    ASSERT_NE(shown, nullptr);
    const auto cell = [&](const char* name, int column) {
        const QModelIndex row = files->index(folder.filePath(QString::fromUtf8(name)));
        return shown->mapFromSource(row.siblingAtColumn(column)).data().toString().toStdString();
    };
    EXPECT_EQ(cell("sub", 2), "文件夹");
    EXPECT_EQ(cell("a.csv", 1), "120 字节");
    const QDateTime modified = files->lastModified(files->index(file.fileName()));
    EXPECT_EQ(cell("a.csv", 3), QLocale(QLocale::Chinese, QLocale::China)
                                    .toString(modified, QLocale::ShortFormat)
                                    .toStdString());
    // Pins the visible form as well, year first and no leading zeros, so the check does not rest
    // on QLocale alone.
    EXPECT_NE(cell("a.csv", 3).find(modified.toString(QStringLiteral("yyyy/M/d")).toStdString()),
              std::string::npos)
        << cell("a.csv", 3);
}

}  // namespace
}  // namespace kelvora::ui
