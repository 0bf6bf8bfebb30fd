// SPDX-License-Identifier: MIT
// The engineer's window on real widgets, opened from the main window with Ctrl+E and driven
// by QTest's clicks and keys: the conversions, the keyboard, the status line, the curve, what
// is remembered, and its look beside the main window's.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <QAccessible>
#include <QApplication>
#include <QChartView>
#include <QCheckBox>
#include <QGraphicsTextItem>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineSeries>
#include <QPushButton>
#include <QScatterSeries>
#include <QScreen>
#include <QSettings>
#include <QStandardPaths>
#include <QValueAxis>
#include <memory>

#include "app/main_window.h"
#include "tests/engineer/engineer_window_fixture.h"
#include "tests/support/qt_actions.h"
#include "ui/memory/memory_controls.h"
#include "ui/qt/language.h"
#include "ui/qt/settings_file.h"

namespace kelvora {
namespace {

using namespace testing_support;

// SetUp has cleared the saved settings and pressed Ctrl+E, so the checks up to the first keystroke
// read the window's defaults.
TEST_F(EngineerWindowTest, opens_with_ctrl_e_on_the_main_windows_type_and_converts_as_typed) {
    EXPECT_EQ(window->windowTitle(), "工程计算");
    EXPECT_EQ(find<QComboBox>("TypeList")->currentText(), "K");
    EXPECT_EQ(focused(), field("Temperature")) << "the focus opens in 温度";
    // No Enter and no change of focus follows: the conversion has to run on the keystrokes
    // themselves. With the reference junction at 0, K gives 4.096 mV at 100 ℃.
    QTest::keyClicks(focused(), "100");
    EXPECT_EQ(text("Signal"), "4.096");
    EXPECT_EQ(caption("Sensitivity"), "41.37 µV/℃");

    // One at a time: asking again, by the key or the logo, brings the same window forward.
    QTest::keyClick(main.get(), Qt::Key_E, Qt::ControlModifier);
    clickWidget(main->findChild<QWidget*>("Image5"));
    // A second window would carry the same object name, and a lookup that stops at the first match
    // would not reveal it, so all top-level widgets are counted.
    int shown = 0;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == "EngineerWindow") ++shown;
    EXPECT_EQ(shown, 1);
    // The value typed earlier is still there, so asking again neither rebuilt the window nor reset
    // it.
    EXPECT_EQ(text("Temperature"), "100");
    EXPECT_TRUE(messages.shown().empty());
}

TEST_F(EngineerWindowTest, opens_on_the_type_the_main_window_shows) {
    window->close();
    // The engineer's window is the main window's child and goes with it. The fixture's window
    // pointer dangles from here until openWithCtrlE sets it again, so find, field and text must
    // not be called in between.
    main.reset();
    // Built by hand instead of with start(), which presses Ctrl+E at once and leaves no moment to
    // change the main window's type first.
    main = std::make_unique<MainWindow>(&messages);
    main->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(main.get()));
    chooseEntry(main->findChild<QComboBox*>("Combo1"), 6);  // J
    openWithCtrlE(main.get());
    EXPECT_EQ(find<QComboBox>("TypeList")->currentText(), "J");
}

TEST_F(EngineerWindowTest, the_junction_the_inverse_and_the_unit_convert_the_last_input_again) {
    QTest::keyClicks(focused(), "100");
    QTest::keyClick(focused(), Qt::Key_Tab);
    QTest::keyClick(focused(), Qt::Key_Tab);
    ASSERT_EQ(focused(), field("Junction")) << "Tab reaches 参考端温度";
    QTest::keyClicks(focused(), "25");  // over the 0 that Tab selected
    // The junction's own voltage is taken off: K gives 1.000 mV at 25 ℃, and 4.096 - 1.000 =
    // 3.096.
    EXPECT_EQ(text("Signal"), "3.096");

    clickWidget(field("Signal"));
    // Typing here makes the signal the last input. From now on a change of option or unit
    // recalculates the temperature, until something is typed into Temperature again.
    typeOver(field("Signal"), "3.096");
    // The default inverse lands 0.03 ℃ off. The exact one gives 3.096 + 1.000 = 4.096 mV, which is
    // 100.00 ℃, and ticking the box is enough to convert the same signal again.
    EXPECT_EQ(text("Temperature"), "99.97");
    clickOption(find<QCheckBox>("Exact"));
    EXPECT_EQ(text("Temperature"), "100.00");

    choose("UnitList", "℉");
    ASSERT_EQ(find<QComboBox>("UnitList")->currentText(), "℉");
    // The junction is an input, so the new unit rewrites its number and keeps its temperature: 25
    // × 9/5 + 32 = 77. The temperature is a result here and is worked out again from the signal,
    // with its two decimals.
    EXPECT_EQ(text("Junction"), "77") << "the terminals stay where they are";
    EXPECT_EQ(text("Temperature"), "212.00");
    clickWidget(field("Temperature"));
    typeOver(field("Temperature"), "212");
    EXPECT_EQ(text("Signal"), "3.096");
    // 32 ℉ is 0 ℃, so nothing is taken off any more. Temperature was typed last, so it is the
    // signal that follows the junction.
    typeOver(field("Junction"), "32");
    EXPECT_EQ(text("Signal"), "4.096");
}

TEST_F(EngineerWindowTest, a_certificates_coefficients_typed_in_convert_pt1000) {
    choose("TypeList", "Pt1000");
    EXPECT_FALSE(find("JunctionFrame")->isVisible());
    EXPECT_TRUE(find("CalibrationFrame")->isVisible());
    EXPECT_EQ(caption("SignalCaption"), "阻值");
    clickWidget(field("Temperature"));
    // -200 ℃ is chosen because the fourth coefficient counts only below 0 ℃, and most strongly at
    // this end of the range.
    typeOver(field("Temperature"), "-200");
    EXPECT_EQ(text("Signal"), "185.200") << "the type's own set, as in the main window";

    const std::pair<const char*, const char*> certificate[] = {{"Coefficient1", "1000"},
                                                               {"Coefficient2", "3.9083e-3"},
                                                               {"Coefficient3", "-5.775e-7"},
                                                               {"Coefficient4", "-4.183e-12"}};
    // Typing a coefficient does not make it the value to convert: Temperature stays the last
    // input, and the signal follows it through the changed set.
    for (const auto& [name, value] : certificate) {
        clickWidget(field(name));
        typeOver(field(name), value);
    }
    // The last digit tells the two sets apart. At -200 ℃ the fourth term is C × 2.4e9: with
    // -4.183e-12 the sum is 0.1852008, or 185.201 Ω, and with -4.1833028e-12 it is 0.1852001, or
    // 185.200 Ω.
    EXPECT_EQ(text("Signal"), "185.201");
    EXPECT_EQ(caption("Status"), "");

    clickWidget(find("Restore"));
    // Restore writes the full-length coefficient back and converts again without a new temperature
    // being typed.
    EXPECT_EQ(text("Coefficient4"), "-4.1833028e-12");
    EXPECT_EQ(text("Signal"), "185.200");
}

TEST_F(EngineerWindowTest, shows_the_tolerance_of_the_chosen_class) {
    choose("ClassList", "1级");
    QTest::keyClicks(focused(), "500");
    // At 500 ℃ the share of the temperature decides: 0.004 × 500 = 2.00, and for the second class
    // 0.0075 × 500 = 3.75. The millivolts are that width times the slope there, about 0.0426 mV/℃,
    // so 2.00 gives 0.085.
    EXPECT_EQ(caption("Tolerance"), "±2.00 ℃（±0.085 mV）");
    choose("ClassList", "2级");
    EXPECT_EQ(caption("Tolerance"), "±3.75 ℃（±0.160 mV）");
}

TEST_F(EngineerWindowTest, out_of_range_is_said_on_the_status_line_with_no_box) {
    QTest::keyClicks(focused(), "2000");
    EXPECT_EQ(caption("Status"), "温度 2000 ℃ 超出 K 的范围（-270～1372 ℃）");
    EXPECT_EQ(QColor(find<QLabel>("Status")->palette().color(QPalette::WindowText)),
              QColor(204, 0, 0));
    EXPECT_EQ(text("Signal"), "");
    // The refused input stays in its field to be corrected, while the result is emptied so that no
    // stale signal stands beside it.
    EXPECT_EQ(text("Temperature"), "2000");
    // Two checks, because a box may be a real modal widget or one handed to the recorder.
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_TRUE(messages.shown().empty());

    // The first Backspace leaves 200 and the second 20, both within K's range. This works only if
    // the refusal left the text, the focus and the cursor at its end alone.
    QTest::keyClick(focused(), Qt::Key_Backspace);
    QTest::keyClick(focused(), Qt::Key_Backspace);
    EXPECT_EQ(caption("Status"), "");
    EXPECT_EQ(text("Signal"), "0.798");
}

// 温度 → 电势/阻值 → the type's settings → 分度号 → 温度单位 → 精确反算 → 允差等级 → 界面语言 →
// the tabs, and round.
TEST_F(EngineerWindowTest, tab_goes_round_the_controls_in_order_and_shift_tab_back) {
    // Expects the focus in Temperature, and names must list every stop after it and end with
    // Temperature itself. Going forward thus closes the circle before going back begins.
    const auto round = [this](const QStringList& names) {
        for (const QString& name : names) {
            QTest::keyClick(focused(), Qt::Key_Tab);
            EXPECT_EQ(focused()->objectName(), name);
        }
        // The last name already has the focus, so the way back starts one before it: for K's ten
        // stops, i runs from 8 down to 0. The index is signed so that the loop can end below 0.
        for (qsizetype i = names.size() - 2; i >= 0; --i) {
            QTest::keyClick(focused(), Qt::Key_Backtab);
            EXPECT_EQ(focused()->objectName(), names[i]);
        }
    };
    const QStringList type{"TypeList", "UnitList", "Exact", "Table", "ClassList"};
    const QStringList leads{"WiringList", "LeadResistance", "Mismatch"};
    const QStringList back{"LanguageList", "TabBar", "Temperature"};
    round(QStringList{"Signal", "Junction"} + type + back);

    choose("TypeList", "Pt100");
    // The round before ended on Signal, and choosing a type may move the focus too, so the
    // starting point is set again.
    field("Temperature")->setFocus();
    round(QStringList{"Signal", "Coefficient1", "Coefficient2", "Coefficient3", "Coefficient4",
                      "AlphaDeltaBeta", "Restore"} +
          leads + type + QStringList{"ElementList"} + back);

    choose("TypeList", "Cu50");
    field("Temperature")->setFocus();
    // Cu50 has the lead settings but neither coefficients nor an element list, and Tab must step
    // over what the type does not use.
    round(QStringList{"Signal"} + leads + type + back);
}

TEST_F(EngineerWindowTest, escape_closes_an_open_list_before_the_window) {
    auto* types = find<QComboBox>("TypeList");
    clickWidget(types);
    // The popup may appear a little after the click. Escape sent before then would not test the
    // list.
    ASSERT_TRUE(QTest::qWaitFor([types] { return types->view()->isVisible(); }));
    QTest::keyClick(types->view(), Qt::Key_Escape);
    EXPECT_FALSE(types->view()->isVisible()) << "the list closed";
    EXPECT_TRUE(window->isVisible()) << "the window stays";
    // On X11 the focus comes back from the list when the window manager says so.
    ASSERT_TRUE(QTest::qWaitFor([this] {
        // The focus can be nowhere for a moment, so focused() is tested for null before its window
        // is asked for. The next key needs a widget in this window to go to.
        return QApplication::activePopupWidget() == nullptr && focused() != nullptr &&
               focused()->window() == window;
    }));
    QTest::keyClick(focused(), Qt::Key_Escape);
    EXPECT_FALSE(window->isVisible());
}

TEST_F(EngineerWindowTest, escape_closes_it_and_ctrl_e_brings_it_back_as_it_was_unminimised) {
    choose("TypeList", "Pt100");
    clickWidget(field("Temperature"));
    typeOver(field("Temperature"), "100");
    QTest::keyClick(focused(), Qt::Key_Escape);
    EXPECT_FALSE(window->isVisible());
    EXPECT_TRUE(main->isVisible());

    openWithCtrlE(main.get());
    // Only the first opening takes the main window's type. Reopened, the window keeps its own
    // Pt100, though the main window was never changed to it.
    EXPECT_EQ(find<QComboBox>("TypeList")->currentText(), "Pt100");
    EXPECT_EQ(text("Signal"), "138.506");

    window->showMinimized();
    // The shortcut is pressed in the main window, so the minimised window has to be restored by
    // the request itself, not by being activated first.
    openWithCtrlE(main.get());
    EXPECT_FALSE(window->isMinimized());
}

TEST_F(EngineerWindowTest, ctrl_e_opens_it_from_the_floating_window_too) {
    // Closed first, so that a window left open by SetUp does not stand in for the one this
    // shortcut must open.
    window->close();
    clickWidget(main->findChild<QWidget*>("Image8"));
    QWidget* floating = shownWindow("FrmXF");
    ASSERT_NE(floating, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(floating));
    openWithCtrlE(floating);
    floating->close();
}

TEST_F(EngineerWindowTest, every_control_is_named_by_its_caption) {
    // A resistance type makes the signal's name 阻值. findChild returns hidden widgets as well, so
    // Junction, which is no Tab stop for this type, is checked in the same pass.
    choose("TypeList", "Pt100");
    const std::pair<const char*, const char*> names[] = {
        {"TypeList", "分度号"},
        {"UnitList", "温度单位"},
        {"Exact", "精确反算"},
        {"Temperature", "温度"},
        {"Signal", "阻值"},
        {"Junction", "参考端温度"},
        {"Coefficient1", "R0"},
        {"Coefficient2", "A"},
        {"Coefficient3", "B"},
        {"Coefficient4", "C"},
        {"AlphaDeltaBeta", "α, δ, β"},
        {"Restore", "恢复标准值"},
        {"Sensitivity", "灵敏度"},
        {"ClassList", "允差等级"},
        {"Tolerance", "允差"},
        {"Status", "状态"},
        {"Curve", "曲线"},
    };
    for (const auto& [name, expected] : names) {
        // Set, or from the caption whose buddy it is: on Linux a list's own name is its entry.
        QWidget* widget = find(name);
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(widget);
        ASSERT_NE(accessible, nullptr) << name;
        const QString named = widget->accessibleName().isEmpty()
                                  ? accessible->text(QAccessible::Name)
                                  : widget->accessibleName();
        EXPECT_EQ(named, QString::fromUtf8(expected)) << name;
    }
}

// The largest R0 a set takes gives 3904811.211 Ω at 850 °C: the field shows it from its first
// digit, as it does any value written into it, while the field typed in keeps its cursor.
TEST_F(EngineerWindowTest, a_value_written_into_a_field_is_shown_from_its_start) {
    choose("TypeList", "Pt100");
    clickWidget(field("Coefficient1"));
    typeOver(field("Coefficient1"), "999999.99");
    clickWidget(field("Temperature"));
    typeOver(field("Temperature"), "850");
    // The factor at 850 ℃ is 1 + 3.322055 - 0.41724375 = 3.90481125, and times 999999.99 that is
    // 3904811.211.
    EXPECT_EQ(field("Signal")->text(), "3904811.211");
    // QLineEdit::setText leaves the cursor at the end, which scrolls a long value's first digits
    // out of a narrow field, so the cursor has to be moved to the start after each write.
    EXPECT_EQ(field("Signal")->cursorPosition(), 0);
    // Three characters were typed, so the cursor stands after the third: the field being typed in
    // must not get the same treatment.
    EXPECT_EQ(field("Temperature")->cursorPosition(), 3);
}

// The sensitivity's and the tolerance's lines stay within their boxes, over the rows below,
// for the longest texts a set gives: at either end of what R0 takes, in every class, at the
// range's ends and where the slope is greatest.
TEST_F(EngineerWindowTest, the_sensitivity_and_tolerance_lines_fit_their_boxes_for_any_set) {
    choose("TypeList", "Pt100");
    auto* sensitivity = find<QLabel>("Sensitivity");
    auto* tolerance = find<QLabel>("Tolerance");
    for (const char* R0 : {"999999.99", "0.1"})
        for (const char* cls : {"AA级", "A级", "B级", "C级"})
            for (const char* t : {"-200", "-199.99", "0", "850"}) {
                SCOPED_TRACE(std::string(R0) + " Ω, " + cls + ", " + t + " ℃");
                clickWidget(field("Coefficient1"));
                typeOver(field("Coefficient1"), R0);
                choose("ClassList", QString::fromUtf8(cls));
                clickWidget(field("Temperature"));
                typeOver(field("Temperature"), t);
                // An empty label would pass the height check without showing anything about the
                // longest texts.
                ASSERT_FALSE(sensitivity->text().isEmpty());
                // heightForWidth gives the height the wrapped text needs at the label's present
                // width, so one wrapped line too many exceeds the box.
                for (QLabel* line : {sensitivity, tolerance})
                    EXPECT_LE(line->heightForWidth(line->width()), line->height())
                        << line->text().toStdString();
            }
}

// A refused set draws no curve, and its axis keeps no values of the set before it: neither
// labels nor a range.
TEST_F(EngineerWindowTest, a_refused_set_leaves_no_values_on_the_curves_axis) {
    choose("TypeList", "Pt100");
    QChart* chart = find<QChartView>("Curve")->chart();
    auto* curve = chart->findChild<QLineSeries*>("CurveLine");
    auto* signalAxis = qobject_cast<QValueAxis*>(chart->axes(Qt::Vertical).value(0));
    ASSERT_NE(signalAxis, nullptr);
    clickWidget(field("Coefficient1"));
    typeOver(field("Coefficient1"), "1000000");
    // The chart must have something to lose, or the checks after a refusal would hold for a chart
    // that was never drawn.
    ASSERT_GT(curve->count(), 0);
    EXPECT_TRUE(signalAxis->labelsVisible());
    // At 850 ℃ this set reaches 1000000 × 3.90481125, about 3.905e6 Ω, and the axis has to cover
    // it.
    EXPECT_GT(signalAxis->max(), 3.9e6);
    // Two ways to be refused: 1e999 is beyond what a double holds, while 1e300 is a finite number
    // but far too large for a set.
    for (const char* refused : {"1e999", "1e300"}) {
        // An accepted set is drawn before each refusal, so the second one also has a curve and a
        // range to clear.
        typeOver(field("Coefficient1"), "1000000");
        typeOver(field("Coefficient1"), refused);
        EXPECT_EQ(curve->count(), 0) << refused;
        EXPECT_FALSE(signalAxis->labelsVisible()) << refused;
        EXPECT_LE(signalAxis->max(), 1) << refused;
    }
    typeOver(field("Coefficient1"), "100");
    EXPECT_TRUE(signalAxis->labelsVisible());
    // With R0 = 100 the curve ends near 390 Ω, so a limit under 1000 shows that the range was
    // fitted anew and nothing of the large set survived.
    EXPECT_LT(signalAxis->max(), 1000);
}

TEST_F(EngineerWindowTest, the_curve_marks_the_point_and_shows_the_values_under_the_pointer) {
    auto* view = find<QChartView>("Curve");
    QChart* chart = view->chart();
    auto* curve = chart->findChild<QLineSeries*>("CurveLine");
    auto* point = chart->findChild<QScatterSeries*>("CurrentPoint");
    ASSERT_NE(curve, nullptr);
    ASSERT_NE(point, nullptr);
    ASSERT_GT(curve->count(), 100);
    EXPECT_EQ(curve->at(0).x(), -270);
    EXPECT_EQ(curve->at(curve->count() - 1).x(), 1372);
    // No temperature has been entered yet, so there is no point to mark. An empty input must not
    // be drawn as 0.
    EXPECT_EQ(point->count(), 0);

    QTest::keyClicks(focused(), "100");
    ASSERT_EQ(point->count(), 1);
    EXPECT_EQ(point->at(0).x(), 100);
    // The series holds the unrounded value, so it is compared within half of the field's last
    // digit.
    EXPECT_NEAR(point->at(0).y(), 4.096, 5e-4);
    // Looks through the scene anew at each call and returns null when no text item has the name,
    // which is why each name is asserted before its first use.
    const auto values = [view](const char* name) -> QGraphicsTextItem* {
        for (QGraphicsItem* item : view->scene()->items())
            if (auto* text = dynamic_cast<QGraphicsTextItem*>(item);
                text && text->objectName() == QLatin1String(name))
                return text;
        return nullptr;
    };
    ASSERT_NE(values("PointValues"), nullptr);
    EXPECT_TRUE(values("PointValues")->isVisible());
    EXPECT_EQ(values("PointValues")->toPlainText(), "100.00 ℃，4.096 mV");

    // 20.644 mV is K's value at 500 ℃ with the junction at 0, so the position lies on the curve.
    // It must be taken before the junction changes below, which moves the curve.
    const QPointF at500 = chart->mapToPosition(QPointF(500, 20.644), curve);
    // Through the window, as the platform delivers a pointer that moves with no button down.
    const QPoint inViewport = view->mapFromScene(chart->mapToScene(at500));
    QTest::mouseMove(window->windowHandle(), view->viewport()->mapTo(window, inViewport));
    ASSERT_NE(values("HoverValues"), nullptr);
    EXPECT_TRUE(values("HoverValues")->isVisible());
    const QString hovered = values("HoverValues")->toPlainText();
    // The position was rounded to whole pixels. The axis spans 1642 ℃, so on a plot 500 pixels
    // wide one pixel is already about 3.3 ℃, hence the wide margin.
    EXPECT_NEAR(hovered.section(' ', 0, 0).toDouble(), 500, 10) << hovered.toStdString();
    EXPECT_TRUE(hovered.contains("℃，")) << hovered.toStdString();

    // Kept from before the change: a junction at 25 ℃ lowers the whole curve by 1.000 mV, its last
    // point included.
    const double before = curve->at(curve->count() - 1).y();
    clickWidget(field("Junction"));
    typeOver(field("Junction"), "25");
    EXPECT_NEAR(curve->at(curve->count() - 1).y(), before - 1.000, 5e-3) << "drawn again";
}

TEST_F(EngineerWindowTest, remembers_its_settings_and_place_between_starts_clamped_to_the_screen) {
    choose("UnitList", "℉");
    clickWidget(field("Junction"));
    typeOver(field("Junction"), "80");
    clickOption(find<QCheckBox>("Exact"));
    choose("ClassList", "2级");
    choose("TypeList", "Pt100");
    clickWidget(field("Coefficient4"));
    typeOver(field("Coefficient4"), "-4.183e-12");
    // Moving on to J leaves Pt100 out of sight at closing, so its coefficient is remembered only
    // if it is saved for its own type.
    choose("TypeList", "J");
    window->close();
    main.reset();
    // Written after the old window is gone, so that its own saved place cannot overwrite this one,
    // and before start() reads it. The temporary QSettings writes the value out when it is
    // destroyed.
    QSettings(QStringLiteral("kelvora"), QStringLiteral("engineer"))
        .setValue(QStringLiteral("position"), QPoint(100000, -5000));

    start();
    EXPECT_EQ(find<QComboBox>("TypeList")->currentText(), "K") << "the type is the main window's";
    EXPECT_EQ(find<QComboBox>("UnitList")->currentText(), "℉");
    EXPECT_EQ(text("Junction"), "80");
    EXPECT_TRUE(find<QCheckBox>("Exact")->isChecked());
    EXPECT_EQ(find<QComboBox>("ClassList")->currentText(), "2级");
    choose("TypeList", "Pt100");
    EXPECT_EQ(text("Coefficient4"), "-4.183e-12");
    // The position lies far to the right of the screen and above it. frameGeometry includes the
    // title bar, so the window can still be taken hold of and moved.
    EXPECT_TRUE(
        QGuiApplication::primaryScreen()->availableGeometry().contains(window->frameGeometry()));
}

// 界面语言 shows the language in use until one is chosen; a choice is saved for the next start,
// said on the status line, and changes no text now.
TEST_F(EngineerWindowTest, a_language_chosen_is_saved_for_the_next_start_and_changes_nothing_now) {
    // Opens the settings anew at each call, so it reports what has been saved and not what the
    // window holds in memory.
    const auto saved = [] {
        return ui::savedLanguage(
            ui::SettingsFile(QStringLiteral("kelvora"), QStringLiteral("engineer")));
    };
    EXPECT_EQ(find<QComboBox>("LanguageList")->currentText(), "中文");
    EXPECT_EQ(find<QComboBox>("LanguageList")->accessibleName(), "界面语言");
    choose("LanguageList", "English");
    // Polled, because the save may come after the choice itself has returned.
    EXPECT_TRUE(QTest::qWaitFor([&] { return saved() == ui::Language::English; }));
    EXPECT_EQ(caption("Status"), "界面语言在程序下次启动时生效");
    EXPECT_EQ(window->windowTitle(), "工程计算");
    EXPECT_EQ(caption("TypeCaption"), "分度号");

    // start() assigns a new main window over the old one, which would otherwise live until the new
    // one had been built. Resetting first lets the old one finish before the settings are read.
    main.reset();  // the next start shows the choice
    start();
    EXPECT_EQ(find<QComboBox>("LanguageList")->currentText(), "English");
    // Both entries are written in their own language, so this one is found whichever language is
    // in use.
    choose("LanguageList", "中文");
    EXPECT_TRUE(QTest::qWaitFor([&] { return saved() == ui::Language::Chinese; }));
}

// engineer.conf as a FIFO, and linked to a character device where the tests may make one (as
// root): Ctrl+E does not block on either, the window works with its defaults, and neither is
// replaced.
TEST_F(EngineerWindowTest, a_settings_file_that_is_no_regular_file_is_left_as_it_is_and_said_once) {
    const QString conf = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
                         QStringLiteral("/kelvora/engineer.conf");
    const QByteArray name = QFile::encodeName(conf), device = name + ".device";
    for (const bool linkedToDevice : {false, true}) {
        SCOPED_TRACE(linkedToDevice ? "linked to a device" : "a FIFO");
        // The window goes before the file does, so that nothing it still saves can bring a regular
        // file back at this path.
        main.reset();
        // mkfifo and symlink both fail when the name exists, so the path has to be free.
        QFile::remove(conf);
        // The node whose identity is compared afterwards: the FIFO itself, or the device behind
        // the link and not the link.
        const QByteArray& special = linkedToDevice ? device : name;
        if (linkedToDevice) {
            // Without the right to make a device node this round is skipped. It is the last one,
            // so nothing after it needs the main window.
            if (mknod(device.constData(), S_IFCHR | 0600, makedev(1, 5)) != 0) continue;
            ASSERT_EQ(symlink(device.constData(), name.constData()), 0);
        } else {
            ASSERT_EQ(mkfifo(name.constData(), 0600), 0);
        }
        struct stat before {};
        ASSERT_EQ(lstat(special.constData(), &before), 0);

        // Opening a FIFO to read normally blocks until a writer comes, and there is none here, so
        // returning from start() is itself part of the proof.
        start();
        EXPECT_EQ(find<QComboBox>("UnitList")->currentText(), "℃") << "the defaults";
        // The window's place is the first thing it would save.
        EXPECT_TRUE(QTest::qWaitFor(
            [this] { return caption("Status") == "设置文件不是普通文件，设置未保存"; }));
        choose("UnitList", "K");
        clickWidget(field("Temperature"));
        // K is the unit here, not the type: 373.15 K is 100 ℃, which the default type K turns into
        // 4.096 mV.
        typeOver(field("Temperature"), "373.15");
        EXPECT_EQ(text("Signal"), "4.096");
        // Lets pending events run. Without this the status would be read before the second save
        // had a chance to be refused and to speak again.
        QTest::qWait(0);  // the unit's save, refused again
        EXPECT_EQ(caption("Status"), "") << "said once";
        window->close();
        // Closing and destroying the window are further occasions to save, so the node is looked
        // at only after both.
        main.reset();

        struct stat after {};
        ASSERT_EQ(lstat(special.constData(), &after), 0);
        EXPECT_EQ(after.st_mode & S_IFMT, before.st_mode & S_IFMT) << "it stays as it was";
        // A file written beside it and renamed over it would have another inode, even if the type
        // were somehow kept.
        EXPECT_EQ(after.st_ino, before.st_ino);
        // The next round and the next test's SetUp must not meet the special file. In the FIFO
        // round there is no device, and the second unlink simply fails.
        unlink(name.constData());
        unlink(device.constData());
    }
}

// Every label and button is checked whole in NothingClipped; here the lines that wrap, with the
// longest they hold.
TEST_F(EngineerWindowTest, has_the_main_windows_look_and_its_longest_lines_fit) {
    const QLineEdit* text3 = main->findChild<QLineEdit*>("Text3");
    EXPECT_EQ(field("Temperature")->font(), text3->font());
    EXPECT_EQ(field("Temperature")->palette().color(QPalette::Base),
              text3->palette().color(QPalette::Base));
    EXPECT_EQ(window->palette().color(QPalette::Window), main->palette().color(QPalette::Window));

    const auto fits = [this](const char* name) {
        const QLabel* label = find<QLabel>(name);
        EXPECT_LE(label->heightForWidth(label->width()), label->height())
            << name << ": " << label->text().toStdString();
    };
    // Set directly, without keys: the conversion follows the text however it changes. 1372 is the
    // top of K's range, so it still converts but lies outside the class's limits, which gives the
    // long sentence.
    field("Temperature")->setText("1372");
    EXPECT_EQ(caption("Tolerance"), "1372.00 ℃ 不在1级的适用范围（-40～1000 ℃）内");
    fits("Tolerance");
    choose("TypeList", "Pt100");
    // With B = 5 the slope at -200 ℃ is about 2 × 5 × -200 = -2000 times R0, so the resistance
    // falls as the temperature rises and the set is refused with a long explanation.
    field("Coefficient3")->setText("5");
    EXPECT_TRUE(caption("Status").startsWith("校准系数 B = 5 使 R(t) 在 -200 ℃ 处下降"));
    fits("Status");
}

}  // namespace
}  // namespace kelvora
