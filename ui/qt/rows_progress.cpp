// SPDX-License-Identifier: MIT
#include "ui/qt/rows_progress.h"

#include <QCoreApplication>
#include <algorithm>
#include <limits>
#include <string>

#include "common/fill_text.h"
#include "ui/qt/frame_placement.h"
#include "ui/qt/said.h"

namespace kelvora::ui {
namespace {

constexpr qint64 kShowAfterMs = 500;
constexpr qint64 kUpdateEveryMs = 50;  // the events between updates wait; the rows do not

}  // namespace

QString RowsProgress::label(std::size_t rowsDone, std::size_t rowsExpected) const {
    return QString::fromStdString(
        fillText(translated(m_texts.label),
                 {{"rows", std::to_string(rowsDone)}, {"expected", std::to_string(rowsExpected)}}));
}

// Framed and centred over its parent from the start: the dialog has its parent, its size for
// the longest label it will show, and its place before it is shown.
void RowsProgress::open(std::size_t rowsExpected, std::size_t scale) {
    m_dialog =
        new QProgressDialog(m_parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    m_dialog->setObjectName(QString::fromLatin1(m_texts.name));
    m_dialog->setWindowTitle(said(m_texts.title));
    m_dialog->setCancelButtonText(said(m_texts.cancel));
    m_dialog->setWindowModality(Qt::WindowModal);
    m_dialog->setMinimumDuration(0);
    m_dialog->setAutoReset(false);
    m_dialog->setAutoClose(false);
    m_dialog->setMaximum(int(std::max<std::size_t>(rowsExpected / scale, 1)));
    m_dialog->setLabelText(label(rowsExpected, rowsExpected));
    // Its size hint, not adjustSize(), which holds a window to 2/3 of the screen and so cut the
    // label at both ends on a small screen at 2×.
    new FramePlacement(m_dialog, m_dialog->sizeHint(), FramePlacement::Size::Client,
                       [this](QSize frame) { return centredOver(*m_parent, frame); });
    m_dialog->show();
}

bool RowsProgress::keepGoing(std::size_t rowsDone, std::size_t rowsExpected) {
    const qint64 now = m_clock.elapsed();
    if (now < kShowAfterMs || now - m_lastUpdate < kUpdateEveryMs) return true;
    m_lastUpdate = now;
    // The dialog counts in ints; very long jobs are counted in larger units.
    const std::size_t scale = rowsExpected / std::numeric_limits<int>::max() + 1;
    if (!m_dialog) open(rowsExpected, scale);
    m_dialog->setLabelText(label(rowsDone, rowsExpected));
    m_dialog->setValue(int(std::min(rowsDone, rowsExpected) / scale));
    QCoreApplication::processEvents();
    return !m_dialog->wasCanceled();
}

void RowsProgress::finish() {
    if (m_dialog) {
        m_dialog->close();
        delete m_dialog;
    }
}

}  // namespace kelvora::ui
