// SPDX-License-Identifier: MIT
// Every window's texts are whole: no label or option narrower than its text, no control cut off
// by its window's edge. Also run with QT_SCALE_FACTOR=2, where glyphs that run to their box's
// edge at 1× show cut.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QHeaderView>
#include <QLabel>
#include <QPointer>
#include <QTabWidget>
#include <QTableView>

#include "app/main_window.h"
#include "export/export_window.h"
#include "floating/floating_window.h"
#include "info/about_window.h"
#include "info/notes_window.h"
#include "info/recommendations_window.h"
#include "tests/support/qt_actions.h"
#include "ui/memory/memory_controls.h"

namespace kelvora {
namespace {

using namespace testing_support;

// Takes a window already shown and not yet hidden. The width checks are non-fatal, so one run
// names each text that is cut, and a failed exposure ends only this call, not the test that made
// it. Widgets on a tab page that is not current count as hidden and are skipped, so a caller has
// to select each tab and call again.
void expectWhole(QWidget* window) {
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window)) << window->objectName().toStdString();
    const std::string name = window->objectName().toStdString();
    for (QLabel* label : window->findChildren<QLabel*>()) {
        if (!label->isVisibleTo(window) || label->text().isEmpty()) continue;
        // Measured as a single line: a text 80 pixels wide passes in a label of 80 and fails in
        // one of 79.
        EXPECT_LE(label->fontMetrics().horizontalAdvance(label->text()), label->width())
            << name << " " << label->objectName().toStdString() << " "
            << label->text().toStdString();
    }
    for (QAbstractButton* button : window->findChildren<QAbstractButton*>()) {
        if (!button->isVisibleTo(window) || button->text().isEmpty()) continue;
        // The size hint also counts the style's room around the text, such as an option's
        // indicator, which the text's width alone would miss.
        EXPECT_LE(button->sizeHint().width(), button->width())
            << name << " " << button->objectName().toStdString();
    }
    for (QTableView* table : window->findChildren<QTableView*>()) {
        if (!table->isVisibleTo(window)) continue;
        const QHeaderView* header = table->horizontalHeader();
        for (int i = 0; i < header->count(); ++i)
            EXPECT_LE(header->sectionSizeHint(i), header->sectionSize(i))
                << name << " " << table->objectName().toStdString() << " heading "
                << table->model()->headerData(i, Qt::Horizontal).toString().toStdString();
    }
    // Direct children only, because geometry() is in the parent's coordinates and can be compared
    // with the window's rect() at this level alone. In a window 200 wide, a child at x 150 may be
    // 50 wide but not 51.
    for (QWidget* child : window->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (!child->isVisibleTo(window)) continue;
        EXPECT_TRUE(window->rect().contains(child->geometry()))
            << name << " " << child->objectName().toStdString();
    }
}

class NothingClipped : public testing::Test {
protected:
    void SetUp() override {
        main.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&main));
    }
    template <typename Window>
    void check() {
        Window window(&main, [](const QUrl&) {});
        window.show();
        expectWhole(&window);
    }
    // Declared before the main window, which keeps its address: members are destroyed in reverse
    // order, so the box outlives its user.
    ui::RecordingMessageBox messages;
    MainWindow main{&messages};
};

TEST_F(NothingClipped, in_the_main_window) { expectWhole(&main); }

TEST_F(NothingClipped, in_the_export_window) {
    table::ExportWindow window(main.model(), messages, &main,
                               [] { return table::TableDirectory{}; });
    window.show();
    expectWhole(&window);
}

TEST_F(NothingClipped, in_the_floating_window) {
    QPointer<floating::FloatingWindow> floating = new floating::FloatingWindow(main.model(), &main);
    floating->show();
    expectWhole(floating);
    floating->close();
}

TEST_F(NothingClipped, in_the_engineers_window_for_a_thermocouple_and_a_platinum_type) {
    clickWidget(main.findChild<QWidget*>("Image5"));
    QWidget* engineer = nullptr;
    // The window is looked up by object name among the top-level widgets, as the click returns no
    // pointer to it.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == "EngineerWindow") engineer = w;
    ASSERT_NE(engineer, nullptr);
    expectWhole(engineer);
    auto* types = engineer->findChild<QComboBox*>("TypeList");
    chooseEntry(types, types->findText("Pt100"));
    expectWhole(engineer);
    // 回路校验 and 批量转换, for the platinum type and for a thermocouple with its 端子温度, in
    // ℃ and in K, whose junction heading is the longest.
    auto* tabs = engineer->findChild<QTabWidget*>("Tabs");
    auto* units = engineer->findChild<QComboBox*>("UnitList");
    ASSERT_NE(tabs, nullptr);
    ASSERT_NE(units, nullptr);
    // "K" is the kelvin in this list and the thermocouple type in the next; two units by two types
    // make four passes.
    for (const char* unit : {"℃", "K"})
        for (const char* type : {"Pt100", "K"}) {
            tabs->setCurrentIndex(0);
            chooseEntry(types, types->findText(type));
            chooseEntry(units, units->findText(QString::fromUtf8(unit)));
            // Starts at 1 because the first tab was checked above; with three tabs this makes
            // eight checks over the four passes.
            for (int tab = 1; tab < tabs->count(); ++tab) {
                tabs->setCurrentIndex(tab);
                expectWhole(engineer);
            }
        }
}

TEST_F(NothingClipped, in_the_information_windows) {
    check<info::AboutWindow>();
    check<info::NotesWindow>();
    check<info::RecommendationsWindow>();
}

}  // namespace
}  // namespace kelvora
