// SPDX-License-Identifier: MIT
#include "ui/qt/file_dialog_locale.h"

#include <QFileDialog>
#include <QFileSystemModel>
#include <QIdentityProxyModel>
#include <QLocale>

namespace kelvora::ui {
namespace {

// QFileSystemModel's columns.
constexpr int kSizeColumn = 1;
// Both columns are matched against the proxy's own index, which is enough because an identity
// proxy keeps the source's column numbers.
constexpr int kTimeColumn = 3;

class ProgramLocaleFiles final : public QIdentityProxyModel {
public:
    using QIdentityProxyModel::QIdentityProxyModel;

    QVariant data(const QModelIndex& index, int role) const override {
        const auto* files = qobject_cast<const QFileSystemModel*>(sourceModel());
        // The cast also gives null while no source, or another kind of model, is set; the text
        // then passes through unchanged.
        if (role != Qt::DisplayRole || !files) return QIdentityProxyModel::data(index, role);
        const QModelIndex file = mapToSource(index);
        // A folder falls through to the base class, so its size cell keeps the file model's own
        // text.
        if (index.column() == kSizeColumn && !files->isDir(file))
            return QLocale().formattedDataSize(files->size(file));
        if (index.column() == kTimeColumn)
            return QLocale().toString(files->lastModified(file), QLocale::ShortFormat);
        return QIdentityProxyModel::data(index, role);
    }
};

}  // namespace

void showInProgramLocale(QFileDialog& dialog) {
    // As the dialog's child the proxy is deleted with it; QFileDialog itself sets its file model
    // as the proxy's source.
    dialog.setProxyModel(new ProgramLocaleFiles(&dialog));
}

}  // namespace kelvora::ui
