// SPDX-License-Identifier: MIT
#include "floating/floating_window.h"

#include <gtest/gtest.h>
#include <xcb/xcb.h>

#include <QGuiApplication>
#include <QLabel>
#include <QPointer>
#include <QScreen>
#include <QTemporaryDir>
#include <QTimer>
#include <functional>
#include <iostream>

#include "app/close_while_modal.h"
#include "app/main_window.h"
#include "app/show_requests.h"
#include "tests/support/qt_actions.h"
#include "ui/memory/memory_controls.h"
#include "ui/qt/qt_text_field.h"

namespace kelvora::floating {
namespace {

using namespace testing_support;

// The main window shown, then its picture 悬浮窗模式 clicked: the floating window, once shown.
QWidget* openFloating(MainWindow& main) {
    // Waiting for exposure before the click makes sure the main window is really on screen to
    // receive it. A null return means that either window never got that far, so callers must test
    // the result before using it.
    main.show();
    if (!QTest::qWaitForWindowExposed(&main)) return nullptr;
    clickWidget(main.findChild<QWidget*>("Image8"));
    QWidget* floating = shownWindow("FrmXF");
    return floating != nullptr && QTest::qWaitForWindowExposed(floating) ? floating : nullptr;
}

// The lookup goes by object name within the given window, so "Text1" means the main window's field
// or the floating one's depending on the first argument. An unknown name gives null, which the
// callers here don't check.
QLineEdit* field(QWidget* window, const char* name) { return window->findChild<QLineEdit*>(name); }

class FloatingWindowTest : public testing::Test {
protected:
    // A failed ASSERT in SetUp keeps the test body from running, so the tests can use floating
    // without a check of their own.
    void SetUp() override {
        floating = openFloating(main);
        ASSERT_NE(floating, nullptr);
    }
    // A test may have closed and discarded the window already; the QPointer is then null and
    // nothing is left to close.
    void TearDown() override {
        if (floating) floating->close();
    }

    QString mainText(const char* name) { return field(&main, name)->text(); }
    QString floatText(const char* name) { return field(floating, name)->text(); }
    QLabel* label(const char* name) { return floating->findChild<QLabel*>(name); }

    // Declared before main, which keeps a pointer to it: members are destroyed in reverse order,
    // so the recorder outlives the window that uses it.
    ui::RecordingMessageBox messages;
    MainWindow main{&messages};
    // A QPointer turns null by itself when the widget is deleted, which is how the tests see that
    // the window was discarded and not merely hidden.
    QPointer<QWidget> floating;
};

TEST_F(FloatingWindowTest,
       opens_empty_in_the_top_right_corner_above_others_and_hides_the_main_window) {
    EXPECT_EQ(floating->windowTitle(), "分度表-[Orvik]");
    EXPECT_EQ(label("Label1")->text(), "Pt100");
    EXPECT_EQ(label("Label2")->text(), "K");
    for (const char* name : {"Text1", "Text2", "Text3", "Text4"})
        EXPECT_TRUE(floatText(name).isEmpty()) << name;
    EXPECT_EQ(floating->frameGeometry().size(), QSize(162, 74)) << "the outer size";
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    // A twip is 1/1440 inch, so at 96 dpi 15 twips make a pixel and 50 twips come to 3.3, cut to
    // 3. QRect::right() is left + width - 1 on both sides of the comparison, so the difference is
    // a plain pixel distance.
    EXPECT_EQ(floating->frameGeometry().right(), screen.right() - 3);  // 50 twips in
    EXPECT_EQ(floating->frameGeometry().top(), screen.top() + 3);
    EXPECT_TRUE(floating->windowFlags() & Qt::WindowStaysOnTopHint);
    // The window type is a value in the low bits, not a single flag. Qt::Tool shares bits with
    // Qt::Window and Qt::Dialog, so a bare & with it would be true for those too; masking and
    // comparing tells them apart.
    EXPECT_EQ(floating->windowFlags() & Qt::WindowType_Mask, Qt::Tool);
    EXPECT_FALSE(main.isVisible());
    EXPECT_EQ(label("Label4")->toolTip(), "Ω");
}

TEST_F(FloatingWindowTest, every_text_a_field_can_show_fits_whole) {
    // Samples of converted values, a negative reading and the out-of-range word join the widths
    // the class itself declares. Each text is measured against all four fields, even where a field
    // would not normally show it.
    QStringList texts = FloatingWindow::widestTexts();
    texts << "1385.055"
          << "3904.809"
          << "1820.00"
          << "-200.00"
          << "54.886"
          << "超限";
    for (const char* name : {"Text1", "Text2", "Text3", "Text4"}) {
        // This local hides the field() helper inside the loop; after the loop the name means the
        // helper again.
        auto* field = floating->findChild<ui::FieldEdit*>(name);
        for (const QString& text : texts)
            EXPECT_LE(field->fontMetrics().horizontalAdvance(text), field->textWidth())
                << name << ": " << text.toStdString();
    }
    clickOption(main.findChild<QRadioButton*>("Option1_2"));  // Pt1000, with the main window hidden
    // The widest sample is also produced for real: a Pt1000 has ten times the resistance of a
    // Pt100, so 100 °C gives 1385.055 where the Pt100 gives 138.506.
    clickWidget(field(floating, "Text1"));
    QTest::keyClicks(field(floating, "Text1"), "100");
    EXPECT_EQ(floatText("Text2"), "1385.055");
}

TEST_F(FloatingWindowTest, typing_after_a_click_converts_in_the_main_window_and_copies_back) {
    // The click, not the focus, makes a field its panel's input. The typed text then goes to the
    // main window's field of the same name, is converted there, and the partner's text comes back.
    clickWidget(field(floating, "Text1"));
    QTest::keyClicks(field(floating, "Text1"), "100");
    EXPECT_EQ(mainText("Text1"), "100");
    EXPECT_EQ(mainText("Text2"), "138.506");
    EXPECT_EQ(floatText("Text2"), "138.506");

    clickWidget(field(floating, "Text4"));
    // For type K 100 °C gives 4.096 mV, but the way back is a separate calculation and yields
    // 99.96, so the round trip is not expected to return 100.
    QTest::keyClicks(field(floating, "Text4"), "4.096");
    EXPECT_EQ(mainText("Text3"), "99.96");
    EXPECT_EQ(floatText("Text3"), "99.96");
    EXPECT_TRUE(main.model().thermocouple().TcEmfIsInput);
}

TEST_F(FloatingWindowTest, a_field_reached_by_keyboard_keeps_the_previous_input_field) {
    clickWidget(field(floating, "Text3"));
    // Tab moves the focus without a click, so Text3 stays the thermocouple panel's input although
    // Text4 now takes the keys.
    QTest::keyClick(field(floating, "Text3"), Qt::Key_Tab);
    ASSERT_TRUE(field(floating, "Text4")->hasFocus());
    QTest::keyClicks(field(floating, "Text4"), "10");
    EXPECT_EQ(mainText("Text4"), "10") << "the text reaches the main window";
    // Type K gives 10.153 mV at 250 °C, so a conversion of 10 mV would show a little under 250
    // here. The untouched "0" proves that none took place.
    EXPECT_EQ(mainText("Text3"), "0") << "but converts nothing there";
    EXPECT_EQ(floatText("Text3"), "0") << "the partner comes back unchanged";
    EXPECT_TRUE(main.model().thermocouple().TcTempIsInput);
}

TEST_F(FloatingWindowTest, the_type_captions_step_round_in_index_and_list_order) {
    // Both selections start at the last entry, so that the next click on each caption has to wrap
    // round to the first: Option1_10 to Option1_0, and T to S.
    clickOption(main.findChild<QRadioButton*>("Option1_10"));  // G53, behind the hidden window
    chooseEntry(main.findChild<QComboBox*>("Combo1"), 7);      // T
    // Resistance becomes the input before the type is stepped. The step is still expected to start
    // from temperature 0: a converted temperature would read "0.00", while the plain "0" is an
    // input, and 10.000 is a Pt10's resistance there.
    clickWidget(field(floating, "Text2"));

    clickWidget(label("Label1"));
    EXPECT_EQ(label("Label1")->text(), "Pt10");
    EXPECT_TRUE(main.findChild<QRadioButton*>("Option1_0")->isChecked());
    EXPECT_EQ(floatText("Text1"), "0");
    EXPECT_EQ(floatText("Text2"), "10.000");
    EXPECT_EQ(mainText("Text1"), "0");

    clickWidget(label("Label2"));
    EXPECT_EQ(label("Label2")->text(), "S");
    EXPECT_EQ(main.findChild<QComboBox*>("Combo1")->currentText(), "S");
    EXPECT_EQ(floatText("Text3"), "0");
    EXPECT_EQ(floatText("Text4"), "0.000");

    clickWidget(label("Label1"));
    EXPECT_EQ(label("Label1")->text(), "Pt100");
    // S is the first entry of the list and K the fourth, so three more clicks lead back to the
    // type the window opened with.
    for (int i = 0; i < 3; ++i) clickWidget(label("Label2"));
    EXPECT_EQ(label("Label2")->text(), "K");
}

TEST_F(FloatingWindowTest, closing_shows_the_main_window_with_the_values_and_discards_the_window) {
    clickWidget(field(floating, "Text3"));
    QTest::keyClicks(field(floating, "Text3"), "250");
    floating->close();
    // The window is deleted by a deferred delete event, which an ordinary processEvents() call at
    // this level leaves queued. It has to be sent explicitly before the QPointer can turn null.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(floating.isNull()) << "discarded";
    EXPECT_TRUE(main.isVisible());
    EXPECT_EQ(mainText("Text3"), "250");
    EXPECT_EQ(mainText("Text4"), "10.153");

    floating = openFloating(main);
    ASSERT_NE(floating, nullptr);
    EXPECT_TRUE(floatText("Text3").isEmpty()) << "opened afresh";
}

// Minimised, the window would leave nothing of the program on screen or in the taskbar.
TEST_F(FloatingWindowTest, minimising_closes_it_and_brings_the_main_window_back) {
    floating->setWindowState(Qt::WindowMinimized);
    // The state change must be processed first, since the reaction to it is what closes the window
    // and queues its deletion; the next line then delivers that deletion.
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(floating.isNull()) << "closed and discarded";
    EXPECT_TRUE(main.isVisible());
}

// Each way the floating window closes without its close box being clicked in the window itself,
// and that one.
enum class CloseWay { SecondStart, Minimise, CloseBox, DestroyedFromOutside };

std::string closeWayName(const testing::TestParamInfo<CloseWay>& info) {
    // Indexed by the enumerator's value, so the names must stay in the order of CloseWay: CloseBox
    // is 2 and gives "close_box". GoogleTest accepts only letters, digits and underscores here,
    // and the names must differ.
    constexpr const char* kNames[] = {"second_start", "minimise", "close_box",
                                      "destroyed_from_outside"};
    return kNames[int(info.param)];
}

// With the program's real modal boxes, which run an event loop of their own while open.
class FloatingWindowClosing : public testing::TestWithParam<CloseWay> {
protected:
    void SetUp() override {
        ASSERT_TRUE(runtime.isValid());
        // The listener has to be up before a test asks over the channel, as the SecondStart case
        // does.
        requests.listen(channel(), std::cerr);
        floating = openFloating(main);
        ASSERT_NE(floating, nullptr);
    }
    void TearDown() override {
        if (floating) floating->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // The socket lies in this fixture's own temporary directory, so tests running side by side
    // don't reach each other's windows.
    QString channel() const { return runtime.filePath("kelvora.socket"); }

    // Closes the floating window the test's way and lets the events that brings run.
    void closeFloating() {
        switch (GetParam()) {
            case CloseWay::SecondStart:
                // A failed ASSERT leaves only this function, skipping the checks below; the
                // calling test goes on.
                ASSERT_TRUE(ShowRequests::ask(channel()));
                break;
            case CloseWay::Minimise:
                floating->setWindowState(Qt::WindowMinimized);
                break;
            case CloseWay::CloseBox:
                floating->close();
                break;
            case CloseWay::DestroyedFromOutside: {
                // No real window is destroyed: the notification is built by hand with the floating
                // window's native id and given straight to the filter, as Qt would pass it on
                // under xcb.
                xcb_destroy_notify_event_t destroyed{};
                destroyed.response_type = XCB_DESTROY_NOTIFY;
                destroyed.window = xcb_window_t(floating->internalWinId());
                CloseWhileModal(main).nativeEventFilter("xcb_generic_event_t", &destroyed, nullptr);
                break;
            }
        }
        // Hidden is enough at this point. While a modal box is open inside the window's own
        // typing, the object itself may have to live on until that typing returns.
        EXPECT_TRUE(QTest::qWaitFor([this] { return floating.isNull() || !floating->isVisible(); }))
            << "the floating window stays on screen";
        EXPECT_TRUE(main.isVisible()) << "the main window is not back";
    }

    // Once a modal box is open, closes the floating window from inside the box's event loop,
    // then presses Enter on the box.
    void closeFloatingOnceABoxOpens(bool& pressed) {
        // Must be armed before the typing, which blocks inside the box's event loop. Until a box
        // is active the callback only arms itself again, every 10 ms; with main as context it is
        // dropped if main is destroyed.
        QTimer::singleShot(10, &main, [this, &pressed] {
            QWidget* box = QApplication::activeModalWidget();
            if (box == nullptr) return closeFloatingOnceABoxOpens(pressed);
            closeFloating();
            QTest::keyClick(box, Qt::Key_Enter);
            pressed = true;
        });
    }

    // Destruction runs from the bottom up: the listener goes before the main window it refers to,
    // and the directory holding its socket goes last.
    QTemporaryDir runtime;
    MainWindow main;
    ShowRequests requests{main};
    QPointer<QWidget> floating;
};

// The box opens inside the floating field's change handling, which goes on once it is closed.
TEST_P(FloatingWindowClosing, while_its_own_typing_holds_a_warning_open_it_goes_only_after) {
    bool pressed = false;
    closeFloatingOnceABoxOpens(pressed);
    clickWidget(field(floating, "Text4"));
    // keyClicks returns only once the box is closed, so the timer's callback has closed the
    // floating window and pressed Enter by the next line.
    QTest::keyClicks(field(floating, "Text4"), "99");  // 99 mV: 你够狠：)
    ASSERT_TRUE(pressed);
    EXPECT_EQ(field(&main, "Text4")->text(), "99");
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(floating.isNull()) << "closed, and discarded once its typing returned";
    EXPECT_TRUE(main.isVisible());
}

TEST_P(FloatingWindowClosing, once_it_is_gone_every_field_of_the_main_window_converts) {
    closeFloating();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(floating.isNull());
    struct Typed {
        const char* field;
        const char* keys;
        const char* partner;
        const char* shown;
    };
    // The rows cover both directions of both panels, so an input flag left wrong by the closed
    // window would show in one of them. No type is chosen, so the results are those of K and
    // Pt100.
    for (const Typed& t :
         {Typed{"Text3", "100", "Text4", "4.096"}, Typed{"Text4", "4.096", "Text3", "99.96"},
          Typed{"Text1", "100", "Text2", "138.506"},
          Typed{"Text2", "138.5055", "Text1", "100.00"}}) {
        clickWidget(field(&main, t.field));
        // The field may already hold an earlier row's result, as Text4 holds 4.096 after the first
        // row, so the keys have to replace the text and not add to it.
        typeOver(field(&main, t.field), t.keys);
        EXPECT_EQ(field(&main, t.partner)->text(), t.shown) << t.field << " " << t.keys;
    }
}

// Each TEST_P above runs once per value: two tests and four ways make eight cases.
INSTANTIATE_TEST_SUITE_P(EachWay, FloatingWindowClosing,
                         testing::Values(CloseWay::SecondStart, CloseWay::Minimise,
                                         CloseWay::CloseBox, CloseWay::DestroyedFromOutside),
                         closeWayName);

}  // namespace
}  // namespace kelvora::floating
