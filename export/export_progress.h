#pragma once

#include <QElapsedTimer>
#include <QProgressDialog>
#include <memory>

#include "export/table_writer.h"

namespace kelvora::table {

// The progress of a long export: once it has run for half a second, a modal dialog shows the
// rows written of those expected, with a cancel button. Short exports show nothing.
class ExportProgress : public RowProgress {
public:
    explicit ExportProgress(QWidget* parent) : m_parent(parent) { m_clock.start(); }
    bool keepGoing(std::size_t rowsWritten, std::size_t rowsExpected) override;
    void finish();  // closes the dialog, if it was shown

    QProgressDialog* dialog() const { return m_dialog.get(); }

private:
    QWidget* m_parent;
    QElapsedTimer m_clock;
    qint64 m_lastUpdate = 0;
    std::unique_ptr<QProgressDialog> m_dialog;
};

}  // namespace kelvora::table
