// SPDX-License-Identifier: MIT
#include "export/export_progress.h"

#include <QCoreApplication>
#include <algorithm>
#include <limits>
#include <string>

#include "common/fill_text.h"
#include "tables/export_texts.h"
#include "ui/qt/frame_placement.h"
#include "ui/qt/said.h"

namespace kelvora::table {
namespace {

constexpr qint64 kShowAfterMs = 500;
constexpr qint64 kUpdateEveryMs = 50;  // the events between updates wait; the rows do not

}  // namespace

QString ExportProgress::label(std::size_t rowsWritten, std::size_t rowsExpected) {
    return QString::fromStdString(fillText(
        translated(kProgressLabel),
        {{"rows", std::to_string(rowsWritten)}, {"expected", std::to_string(rowsExpected)}}));
}

// Framed and centred over the export window from the start: the dialog has its parent, its
// size for the longest label it will show, and its place before it is shown.
void ExportProgress::open(std::size_t rowsExpected, std::size_t scale) {
    m_dialog =
        new QProgressDialog(m_parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    m_dialog->setObjectName(QStringLiteral("ExportProgress"));
    m_dialog->setWindowTitle(ui::said(kExportTitle));
    m_dialog->setCancelButtonText(ui::said(kCancelButton));
    m_dialog->setWindowModality(Qt::WindowModal);
    m_dialog->setMinimumDuration(0);
    m_dialog->setAutoReset(false);
    m_dialog->setAutoClose(false);
    m_dialog->setMaximum(int(std::max<std::size_t>(rowsExpected / scale, 1)));
    m_dialog->setLabelText(label(rowsExpected, rowsExpected));
    // Its size hint, not adjustSize(), which holds a window to 2/3 of the screen and so cut the
    // label at both ends on a small screen at 2×.
    new ui::FramePlacement(m_dialog, m_dialog->sizeHint(), ui::FramePlacement::Size::Client,
                           [this](QSize frame) { return ui::centredOver(*m_parent, frame); });
    m_dialog->show();
}

bool ExportProgress::keepGoing(std::size_t rowsWritten, std::size_t rowsExpected) {
    const qint64 now = m_clock.elapsed();
    if (now < kShowAfterMs || now - m_lastUpdate < kUpdateEveryMs) return true;
    m_lastUpdate = now;
    // The dialog counts in ints; very long tables are counted in larger units.
    const std::size_t scale = rowsExpected / std::numeric_limits<int>::max() + 1;
    if (!m_dialog) open(rowsExpected, scale);
    m_dialog->setLabelText(label(rowsWritten, rowsExpected));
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
