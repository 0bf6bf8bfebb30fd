// SPDX-License-Identifier: MIT
#pragma once

// What a user does to real widgets, through QTest's mouse and key events.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>

namespace kelvora::testing_support {

inline void clickWidget(QWidget* widget) { QTest::mouseClick(widget, Qt::LeftButton); }

// The shown top-level window of that object name, if there is one.
inline QWidget* shownWindow(const char* name) {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == QLatin1String(name) && w->isVisible()) return w;
    return nullptr;
}

// A radio button or a check box takes clicks on its indicator and caption, not on the empty
// rest of it.
inline void clickOption(QAbstractButton* button) {
    QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(6, button->height() / 2));
}

// Selects everything in the field with Ctrl+A and types `keys` one by one over it.
inline void typeOver(QLineEdit* edit, const QString& keys) {
    QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(edit, keys);
}

// Opens the list and clicks entry `index` in it.
inline void chooseEntry(QComboBox* box, int index) {
    box->showPopup();
    QAbstractItemView* view = box->view();
    if (!QTest::qWaitForWindowExposed(view->window())) ADD_FAILURE() << "the list did not open";
    view->scrollTo(box->model()->index(index, 0));  // a long list opens on its current entry
    // An item may run wider than a narrow list's viewport: click on the part that shows.
    const QRect item =
        view->visualRect(box->model()->index(index, 0)).intersected(view->viewport()->rect());
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, item.center());
}

}  // namespace kelvora::testing_support
