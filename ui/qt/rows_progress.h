// SPDX-License-Identifier: MIT
#pragma once

#include <QElapsedTimer>
#include <QPointer>
#include <QProgressDialog>
#include <cstddef>

#include "common/phrase.h"

namespace kelvora::ui {

// What a progress dialog says: its object name, its title, its label with the blanks {rows} and
// {expected}, and its cancel button.
struct RowsProgressTexts {
    const char* name;
    Phrase title;
    Phrase label;
    Phrase cancel;
};

// The progress of a long job of rows, such as a table: once it has run for half a second, a
// modal dialog over `parent` shows the rows done of those expected, with a cancel button. Short
// jobs show nothing. finish() closes and discards the dialog.
class RowsProgress {
public:
    RowsProgress(QWidget* parent, RowsProgressTexts texts) : m_parent(parent), m_texts(texts) {
        m_clock.start();
    }
    ~RowsProgress() { finish(); }
    RowsProgress(const RowsProgress&) = delete;
    RowsProgress& operator=(const RowsProgress&) = delete;

    // False once the user has cancelled.
    bool keepGoing(std::size_t rowsDone, std::size_t rowsExpected);
    void finish();

private:
    QString label(std::size_t rowsDone, std::size_t rowsExpected) const;
    void open(std::size_t rowsExpected, std::size_t scale);

    QWidget* m_parent;
    RowsProgressTexts m_texts;
    QElapsedTimer m_clock;
    qint64 m_lastUpdate = 0;
    QPointer<QProgressDialog> m_dialog;
};

}  // namespace kelvora::ui
