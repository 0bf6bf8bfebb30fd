// SPDX-License-Identifier: MIT
// A user who does anything, in any order: a seeded run of clicks, keys, shortcuts and windows
// opened, minimised and closed across every window, with the program's real modal boxes. It
// looks for what such use can break beyond a wrong number: a window deleted under a handler,
// a handler left on a control that went, a box that never lets go. KELVORA_RANDOM_SEED=N
// repeats run N; KELVORA_RANDOM_STEPS=N makes it longer.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QEventLoop>
#include <QLineEdit>
#include <QPointer>
#include <QRadioButton>
#include <QTabBar>
#include <QTimer>
#include <chrono>
#include <functional>
#include <iostream>
#include <random>

#include "app/main_window.h"
#include "app/show_requests.h"
#include "tests/support/qt_actions.h"
#include "ui/qt/picture_button.h"
#include "ui/qt/qt_label.h"

namespace kelvora {
namespace {

using namespace testing_support;

// Buttons that write or print files: a random user may not fill the build tree with tables.
const QStringList kWritesFiles{"Image1", "Image2", "SaveCsv", "Print", "SavePdf", "PasteSaveCsv"};

unsigned chosenSeed() {
    bool given = false;
    const unsigned seed = qEnvironmentVariableIntValue("KELVORA_RANDOM_SEED", &given);
    if (given) return seed;
    return unsigned(std::chrono::steady_clock::now().time_since_epoch().count());
}

int chosenSteps() {
    bool given = false;
    const int steps = qEnvironmentVariableIntValue("KELVORA_RANDOM_STEPS", &given);
    return given ? steps : 3000;
}

class RandomUser {
public:
    RandomUser(MainWindow& main, unsigned seed) : m_main(main), m_random(seed) {}

    // One action on whatever the user can reach now: an open list, else a modal box or window,
    // else any window of the program's.
    void act() {
        if (QWidget* popup = QApplication::activePopupWidget()) return actOnPopup(popup);
        QWidget* window = QApplication::activeModalWidget();
        if (window != nullptr &&
            (window->inherits("QFileDialog") || window->inherits("QAbstractPrintDialog")))
            return static_cast<QDialog*>(window)->reject();  // Qt's own: not ours to test
        if (window == nullptr) window = anyWindow();
        if (window == nullptr) return bringBack(m_main);
        switch (chance(20)) {
            case 0:
                return closeOrMinimise(window);
            case 1:
            case 2:
                return shortcut(window);
            case 3:
                return bringBack(m_main);  // a second start
            default:
                if (chance(2) == 0) return click(window);
                return typeKeys(window);
        }
    }

    // Closes what is open over the main window, a box or list at a time; false once none is.
    bool closeOneModal() {
        if (QWidget* popup = QApplication::activePopupWidget()) {
            popup->close();
            return true;
        }
        QWidget* modal = QApplication::activeModalWidget();
        if (modal == nullptr) return false;
        modal->close();
        return true;
    }

private:
    int chance(int outOf) { return std::uniform_int_distribution<int>(0, outOf - 1)(m_random); }
    template <typename T>
    T* pick(const QList<T*>& list) {
        return list.isEmpty() ? nullptr : list[chance(int(list.size()))];
    }

    QWidget* anyWindow() {
        QList<QWidget*> windows;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->isVisible() && w->isWindow() && !(w->windowType() == Qt::Popup) &&
                !(w->windowType() == Qt::ToolTip))
                windows << w;
        return pick(windows);
    }

    void actOnPopup(QWidget* popup) {
        if (chance(3) == 0) return QTest::keyClick(popup, Qt::Key_Escape);
        QTest::keyClick(popup, chance(2) ? Qt::Key_Down : Qt::Key_Up);
        if (chance(2) == 0) QTest::keyClick(popup, Qt::Key_Return);
    }

    void closeOrMinimise(QWidget* window) {
        if (window == &m_main) return;  // closing it ends the program, which is tested elsewhere
        if (chance(3) == 0 && !window->isModal())
            window->setWindowState(window->windowState() | Qt::WindowMinimized);
        else
            window->close();
    }

    void shortcut(QWidget* window) {
        static const QKeyCombination kKeys[] = {QKeyCombination(Qt::ControlModifier, Qt::Key_D),
                                                QKeyCombination(Qt::ControlModifier, Qt::Key_E),
                                                QKeyCombination(Qt::ControlModifier, Qt::Key_S),
                                                QKeyCombination(Qt::Key_F1),
                                                QKeyCombination(Qt::ControlModifier, Qt::Key_Tab),
                                                QKeyCombination(Qt::Key_Escape)};
        const QKeyCombination keys = kKeys[chance(int(std::size(kKeys)))];
        const QPointer<QWidget> active = window;
        window->activateWindow();
        if (!QTest::qWaitFor([&] { return active && QApplication::activeWindow() == active; }, 200))
            return;
        QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : window;
        QTest::keyClick(target, keys.key(), keys.keyboardModifiers());
    }

    void click(QWidget* window) {
        QList<QWidget*> reachable;
        for (QWidget* w : window->findChildren<QWidget*>()) {
            if (!w->isVisible() || !w->isEnabled() || kWritesFiles.contains(w->objectName()))
                continue;
            if (qobject_cast<QLineEdit*>(w) || qobject_cast<QAbstractButton*>(w) ||
                qobject_cast<QComboBox*>(w) || qobject_cast<QTabBar*>(w) ||
                qobject_cast<ui::PictureButton*>(w) || qobject_cast<ui::ClickLabel*>(w))
                reachable << w;
        }
        QWidget* w = pick(reachable);
        if (w == nullptr) return;
        if (auto* tabs = qobject_cast<QTabBar*>(w))
            return QTest::mouseClick(tabs, Qt::LeftButton, {},
                                     tabs->tabRect(chance(tabs->count())).center());
        if (auto* option = qobject_cast<QRadioButton*>(w)) return clickOption(option);
        QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(w->width() / 2, w->height() / 2));
    }

    void typeKeys(QWidget* window) {
        static const Qt::Key kKeys[] = {
            Qt::Key_0,      Qt::Key_1,      Qt::Key_2,         Qt::Key_5,
            Qt::Key_9,      Qt::Key_Period, Qt::Key_Minus,     Qt::Key_E,
            Qt::Key_Comma,  Qt::Key_Space,  Qt::Key_Backspace, Qt::Key_Delete,
            Qt::Key_Return, Qt::Key_Tab,    Qt::Key_Up,        Qt::Key_Down};
        QWidget* target = QApplication::focusWidget();
        if (target == nullptr || target->window() != window) target = window;
        for (int n = 1 + chance(6); n > 0 && !QApplication::activePopupWidget(); --n) {
            const Qt::Key key = kKeys[chance(int(std::size(kKeys)))];
            if (key == Qt::Key_Return && chance(3) != 0) continue;  // a box each time is dull
            QTest::keyClick(target, key);
            target = QApplication::focusWidget();
            if (target == nullptr) return;
        }
    }

    MainWindow& m_main;
    std::mt19937 m_random;
};

TEST(RandomUse, thousands_of_random_steps_across_every_window_leave_the_program_working) {
    const unsigned seed = chosenSeed();
    const int steps = chosenSteps();
    std::cerr << "random use: " << steps << " steps, seed " << seed
              << " (KELVORA_RANDOM_SEED=" << seed << " repeats it)\n";
    SCOPED_TRACE(testing::Message() << "KELVORA_RANDOM_SEED=" << seed);

    MainWindow main(nullptr, [](const QUrl&) {});  // real modal boxes; no browser
    main.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&main));
    RandomUser user(main, seed);

    // Each step schedules the next before it acts: a timer does not fire again while its own
    // handler runs, so a step that opens a box would hold every later one back.
    QEventLoop loop;
    int done = 0;
    std::function<void()> step = [&] {
        if (done == steps && !user.closeOneModal()) return loop.quit();
        QTimer::singleShot(0, &loop, step);
        if (done < steps) {
            ++done;
            user.act();
        }
    };
    QTimer::singleShot(0, &loop, step);
    loop.exec();

    // The program is still there to use: its main window converts.
    bringBack(main);
    ASSERT_TRUE(QTest::qWaitFor([&] { return main.isVisible(); }));
    // K from the keyboard: a click on the list so soon after the random clicks may be taken
    // for a double click.
    auto* types = main.findChild<QComboBox*>("Combo1");
    types->setFocus();
    QTest::keyClick(types, Qt::Key_Home);
    for (int i = 0; i < 3; ++i) QTest::keyClick(types, Qt::Key_Down);
    ASSERT_EQ(types->currentText(), "K");
    auto* temperature = main.findChild<QLineEdit*>("Text3");
    clickWidget(temperature);
    typeOver(temperature, "100");
    EXPECT_EQ(main.findChild<QLineEdit*>("Text4")->text(), "4.096");
    // A floating window closed on the last steps goes before the sanitizer counts leaks.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

}  // namespace
}  // namespace kelvora
