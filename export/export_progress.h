// SPDX-License-Identifier: MIT
#pragma once

#include <QWidget>

#include "tables/export_texts.h"
#include "tables/table_writer.h"
#include "ui/qt/rows_progress.h"

namespace kelvora::table {

// The progress of a long export, over the export window.
class ExportProgress : public RowProgress {
public:
    explicit ExportProgress(QWidget* parent)
        : m_shown(parent, {"ExportProgress", kExportTitle, kProgressLabel, kCancelButton}) {}
    bool keepGoing(std::size_t rowsWritten, std::size_t rowsExpected) override {
        return m_shown.keepGoing(rowsWritten, rowsExpected);
    }
    void finish() { m_shown.finish(); }

private:
    ui::RowsProgress m_shown;
};

}  // namespace kelvora::table
