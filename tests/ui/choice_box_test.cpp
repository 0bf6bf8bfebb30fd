// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QLineEdit>
#include <QVBoxLayout>
#include <QWidget>

#include "ui/qt/qt_choice_list.h"

namespace kelvora::ui {
namespace {

// Compares pictures of the box without and with focus. The window is activated first because only
// the active window's widgets receive keyboard focus.
TEST(ChoiceBox, draws_a_focus_mark_while_it_has_the_keyboard_focus) {
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    QtChoiceList list(&window, QStringLiteral("Combo1"));
    list.addItem("K");
    layout->addWidget(list.widget());
    auto* other = new QLineEdit(&window);
    layout->addWidget(other);
    window.show();
    QApplication::setActiveWindow(&window);

    // Parks the focus elsewhere, so the first picture is certain to lack the mark.
    other->setFocus();
    QApplication::processEvents();
    const QImage unfocused = list.widget()->grab().toImage();
    list.widget()->setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
    // Without focus the comparison would say nothing about the mark.
    ASSERT_TRUE(list.widget()->hasFocus());
    EXPECT_NE(list.widget()->grab().toImage(), unfocused);
}

}  // namespace
}  // namespace kelvora::ui
