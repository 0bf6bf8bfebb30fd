// SPDX-License-Identifier: MIT
#include "engineer/shared/sheet_table.h"

#include <QHeaderView>
#include <QKeyEvent>

#include "engineer/shared/text_table_model.h"
#include "ui/qt/fonts.h"
#include "ui/qt/palette.h"
#include "ui/qt/said.h"

namespace kelvora::engineer {

// Builds a table view around a model that it owns as its parent, so rows reach the screen through
// that model, and lets Tab keys pass to the page.
SheetTable::SheetTable(QWidget* page, const char* objectName, Phrase accessibleName,
                       const ui::TwipsBox& box)
    : QTableView(page), m_model(new TextTableModel(this)) {
    setObjectName(QString::fromLatin1(objectName));
    setAccessibleName(ui::said(accessibleName));
    setGeometry(box.rect());
    setFont(ui::font(ui::kFieldFont));
    horizontalHeader()->setFont(ui::font(ui::kCaptionFont));
    verticalHeader()->hide();
    setTabKeyNavigation(false);
    setModel(m_model);
}

// Ctrl+Tab goes on to the tab widget, which switches tabs with it.
void SheetTable::keyPressEvent(QKeyEvent* event) {
    // Shift turns Tab into Key_Backtab, so both keys are tested to cover either direction.
    const bool switchesTabs = event->modifiers().testFlag(Qt::ControlModifier) &&
                              (event->key() == Qt::Key_Tab || event->key() == Qt::Key_Backtab);
    // An ignored key event is offered to the parent widget next; the base class might use it up.
    if (switchesTabs)
        event->ignore();
    else
        QTableView::keyPressEvent(event);
}

}  // namespace kelvora::engineer
