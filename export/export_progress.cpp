#include "export/export_progress.h"

#include <QCoreApplication>
#include <algorithm>
#include <limits>
#include <string>

#include "common/fill_text.h"
#include "export/export_texts.h"

namespace kelvora::table {
namespace {

constexpr qint64 kShowAfterMs = 500;
constexpr qint64 kUpdateEveryMs = 50;  // the events between updates wait; the rows do not

}  // namespace

bool ExportProgress::keepGoing(std::size_t rowsWritten, std::size_t rowsExpected) {
    const qint64 now = m_clock.elapsed();
    if (now < kShowAfterMs || now - m_lastUpdate < kUpdateEveryMs) return true;
    m_lastUpdate = now;
    // The dialog counts in ints; very long tables are counted in larger units.
    const std::size_t scale = rowsExpected / std::numeric_limits<int>::max() + 1;
    if (!m_dialog) {
        m_dialog = new QProgressDialog(m_parent);
        m_dialog->setObjectName(QStringLiteral("ExportProgress"));
        m_dialog->setWindowTitle(QString::fromUtf8(kExportTitle));
        m_dialog->setCancelButtonText(QString::fromUtf8(kCancelButton));
        m_dialog->setWindowModality(Qt::WindowModal);
        m_dialog->setMinimumDuration(0);
        m_dialog->setAutoReset(false);
        m_dialog->setAutoClose(false);
        m_dialog->setMaximum(int(std::max<std::size_t>(rowsExpected / scale, 1)));
        m_dialog->show();
    }
    m_dialog->setLabelText(QString::fromStdString(fillText(
        kProgressLabel,
        {{"rows", std::to_string(rowsWritten)}, {"expected", std::to_string(rowsExpected)}})));
    m_dialog->setValue(int(std::min(rowsWritten, rowsExpected) / scale));
    QCoreApplication::processEvents();
    return !m_dialog->wasCanceled();
}

void ExportProgress::finish() {
    if (m_dialog) {
        m_dialog->close();
        delete m_dialog;
    }
}

}  // namespace kelvora::table
