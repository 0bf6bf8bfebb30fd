// SPDX-License-Identifier: MIT
#pragma once

#include <QElapsedTimer>
#include <QPointer>
#include <QProgressDialog>

#include "tables/table_writer.h"

namespace kelvora::table {

// The progress of a long export: once it has run for half a second, a modal dialog shows the
// rows written of those expected, with a cancel button. Short exports show nothing. The dialog
// belongs to `parent`; finish() closes and discards it.
class ExportProgress : public RowProgress {
public:
    explicit ExportProgress(QWidget* parent) : m_parent(parent) { m_clock.start(); }
    bool keepGoing(std::size_t rowsWritten, std::size_t rowsExpected) override;
    void finish();

private:
    static QString label(std::size_t rowsWritten, std::size_t rowsExpected);
    void open(std::size_t rowsExpected, std::size_t scale);

    QWidget* m_parent;
    QElapsedTimer m_clock;
    qint64 m_lastUpdate = 0;
    QPointer<QProgressDialog> m_dialog;
};

}  // namespace kelvora::table
