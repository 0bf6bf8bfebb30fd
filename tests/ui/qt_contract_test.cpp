// SPDX-License-Identifier: MIT
#include <QWidget>
#include <memory>

#include "tests/support/qt_actions.h"
#include "tests/ui/contract_tests.h"
#include "ui/qt/qt_check_box.h"
#include "ui/qt/qt_choice_list.h"
#include "ui/qt/qt_label.h"
#include "ui/qt/qt_option_group.h"
#include "ui/qt/qt_text_field.h"

namespace kelvora::ui {
namespace {

using namespace testing_support;

// The Qt controls on one shown window, driven by QTest events.
struct QtBackend {
    // Each backend, and so each contract test, gets a window of its own, made active because
    // keyboard focus needs an active window. ADD_FAILURE is used since a fatal ASSERT cannot
    // return from a lambda that yields a value.
    std::unique_ptr<QWidget> window = [] {
        auto w = std::make_unique<QWidget>();
        w->resize(400, 300);
        w->show();
        w->activateWindow();
        if (!QTest::qWaitForWindowActive(w.get())) ADD_FAILURE() << "the window is not active";
        return w;
    }();

    std::unique_ptr<TextField> field() {
        auto f = std::make_unique<QtTextField>(window.get(), QStringLiteral("Field"));
        // Each kind of control has its own place, but all fields share this one. A test that
        // clicks or types into one of two fields must place the second itself. The show() is
        // needed because a child added to a window already shown stays hidden.
        f->widget()->setGeometry(10, 10, 120, 24);
        f->widget()->show();
        return f;
    }
    std::unique_ptr<ChoiceList> list() {
        auto l = std::make_unique<QtChoiceList>(window.get(), QStringLiteral("List"));
        l->widget()->setGeometry(10, 50, 120, 24);
        l->widget()->show();
        return l;
    }
    std::unique_ptr<OptionGroup> options(std::vector<std::string> captions) {
        auto o = std::make_unique<QtOptionGroup>(window.get(), QStringLiteral("Option"), captions);
        for (int i = 0; i < o->count(); ++i) {
            // Buttons are 24 pixels apart and 22 high, so index 2 starts at y = 138 and no two
            // overlap.
            o->button(i)->setGeometry(10, 90 + 24 * i, 120, 22);
            o->button(i)->show();
        }
        return o;
    }
    std::unique_ptr<Label> label() {
        // Neither placed nor shown: the contract only reads back its caption and tooltip.
        return std::make_unique<QtLabel>(window.get(), QStringLiteral("Label"));
    }
    std::unique_ptr<CheckBox> checkBox() {
        auto b = std::make_unique<QtCheckBox>(window.get(), QStringLiteral("CheckBox"));
        b->widget()->setText(QStringLiteral("精确反算"));
        b->widget()->setGeometry(200, 10, 120, 24);
        b->widget()->show();
        return b;
    }

    void click(TextField& f) { clickWidget(static_cast<QtTextField&>(f).widget()); }
    void type(TextField& f, const std::string& keys) {
        QTest::keyClicks(static_cast<QtTextField&>(f).widget(), QString::fromStdString(keys));
    }
    void choose(ChoiceList& l, int index) {
        auto& list = static_cast<QtChoiceList&>(l);
        // The contract's index counts entries, while the widget is driven by row. The two part
        // ways once a list has headings, so the index goes through rowOf first.
        chooseEntry(list.widget(), list.rowOf(index));
    }
    void click(OptionGroup& o, int index) {
        clickOption(static_cast<QtOptionGroup&>(o).button(index));
    }
    void click(CheckBox& b) { clickOption(static_cast<QtCheckBox&>(b).widget()); }
};

INSTANTIATE_TYPED_TEST_SUITE_P(Qt, ControlContract, QtBackend);

TEST(QtTextFieldTest, keyboard_focus_runs_no_click_handling) {
    QtBackend backend;
    auto first = backend.field();
    // Built by hand, because backend.field() would put it right on top of `first`.
    QtTextField second(backend.window.get(), QStringLiteral("Second"));
    second.widget()->setGeometry(10, 40, 120, 24);
    second.widget()->show();
    int clicks = 0;
    const Subscription watch = second.onClick([&] { ++clicks; });
    static_cast<QtTextField&>(*first).widget()->setFocus();
    QTest::keyClick(static_cast<QtTextField&>(*first).widget(), Qt::Key_Tab);
    // Proves that Tab did move the focus here; without it, zero clicks could simply mean that
    // nothing happened.
    EXPECT_TRUE(second.widget()->hasFocus());
    EXPECT_EQ(clicks, 0);
}

TEST(QtChoiceListTest, a_selection_from_code_runs_no_click_handling) {
    QtBackend backend;
    auto list = backend.list();
    list->addItem("S");
    list->addItem("R");
    int clicks = 0;
    const Subscription watch = list->onClick([&] { ++clicks; });
    // Wiring the click handling to a signal that also fires for changes from code, as
    // QComboBox::currentIndexChanged does, would fail here.
    list->setCurrentIndex(1);
    EXPECT_EQ(clicks, 0);
}

}  // namespace
}  // namespace kelvora::ui
