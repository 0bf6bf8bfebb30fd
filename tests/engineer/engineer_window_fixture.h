// SPDX-License-Identifier: MIT
#pragma once

// The engineer's window on real widgets, as the program opens it: a main window, then Ctrl+E.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QSettings>
#include <memory>

#include "app/main_window.h"
#include "tests/support/qt_actions.h"
#include "ui/memory/memory_controls.h"

namespace kelvora {

using testing_support::shownWindow;

class EngineerWindowTest : public testing::Test {
protected:
    void SetUp() override {
        QSettings(QStringLiteral("kelvora"), QStringLiteral("engineer")).clear();
        start();
    }

    // The program's start: a main window, then Ctrl+E.
    void start() {
        window = nullptr;
        main = std::make_unique<MainWindow>(&messages);
        main->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(main.get()));
        openWithCtrlE(main.get());
    }
    void openWithCtrlE(QWidget* from) {
        // A window's shortcut is its own while it is the active window.
        from->activateWindow();
        ASSERT_TRUE(QTest::qWaitFor([from] { return QApplication::activeWindow() == from; }));
        QTest::keyClick(from, Qt::Key_E, Qt::ControlModifier);
        window = shownWindow("EngineerWindow");
        ASSERT_NE(window, nullptr) << "Ctrl+E opened no window";
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    }

    template <typename T = QWidget>
    T* find(const char* name) {
        T* widget = window->findChild<T*>(QString::fromLatin1(name));
        EXPECT_NE(widget, nullptr) << name;
        return widget;
    }
    QLineEdit* field(const char* name) { return find<QLineEdit>(name); }
    QString text(const char* name) { return field(name)->text(); }
    QString caption(const char* name) { return find<QLabel>(name)->text(); }
    QColor colour(const char* name) {
        return find<QLabel>(name)->palette().color(QPalette::WindowText);
    }
    void choose(const char* list, const QString& entry) {
        auto* box = find<QComboBox>(list);
        const int index = box->findText(entry);
        ASSERT_GE(index, 0) << entry.toStdString();
        testing_support::chooseEntry(box, index);
    }
    QWidget* focused() { return QApplication::focusWidget(); }

    ui::RecordingMessageBox messages;
    std::unique_ptr<MainWindow> main;
    QWidget* window = nullptr;  // the main window's child
};

}  // namespace kelvora
