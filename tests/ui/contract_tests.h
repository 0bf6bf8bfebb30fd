// SPDX-License-Identifier: MIT
#pragma once

// The behaviour every implementation of the toolkit contract must show. A backend supplies
// the controls and the user's actions on them:
//   struct Backend {
//     std::unique_ptr<ui::TextField> field();
//     std::unique_ptr<ui::ChoiceList> list();
//     std::unique_ptr<ui::OptionGroup> options(std::vector<std::string> captions);
//     std::unique_ptr<ui::Label> label();
//     std::unique_ptr<ui::CheckBox> checkBox();
//     void click(ui::TextField&); void type(ui::TextField&, std::string keys);
//     void choose(ui::ChoiceList&, int index); void click(ui::OptionGroup&, int index);
//     void click(ui::CheckBox&);
//   };
// and instantiates the suite with INSTANTIATE_TYPED_TEST_SUITE_P(Name, ControlContract, Backend).

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ui/controls.h"

namespace kelvora::ui {

// Runs one set of checks against whichever backend is plugged in, using the toolkit's abstract
// control types. Each test makes its controls through `backend`, subscribes a lambda that records
// what it sees, and then acts either from code, through the control's own setters, or as the user,
// through the backend's action functions. Much of the contract lies in that difference: a text
// change is reported from both sides, whereas a check box set from code stays silent. Handlers
// live only as long as their Subscription, so tests hold it in a named variable.
template <typename Backend>
class ControlContract : public testing::Test {
protected:
    // googletest builds a fresh fixture for each test, so no control or window state carries over.
    // Controls declared in a test body are destroyed before this member, which lets a backend own
    // the window they sit on.
    Backend backend;
};

TYPED_TEST_SUITE_P(ControlContract);

TYPED_TEST_P(ControlContract, a_write_from_code_runs_the_change_handling_before_it_returns) {
    // `this->` is required here: the fixture is a base class that depends on the template
    // parameter, so a bare `backend` would not be looked up in it.
    auto field = this->backend.field();
    std::vector<std::string> seen;
    const Subscription watch = field->onChange([&] { seen.push_back(field->text()); });
    field->setText("100");
    // Nothing turns an event loop between the write and this check, so a backend that queued its
    // notification would fail. The handler must also read the new text already, not the old one.
    EXPECT_EQ(seen, std::vector<std::string>{"100"});
}

TYPED_TEST_P(ControlContract, writing_the_text_already_held_runs_nothing) {
    auto field = this->backend.field();
    // Written before the subscription, so that only the repeated write below could be counted.
    field->setText("4.096");
    int changes = 0;
    const Subscription watch = field->onChange([&] { ++changes; });
    field->setText("4.096");
    EXPECT_EQ(changes, 0);
}

TYPED_TEST_P(ControlContract,
             a_write_inside_a_change_handler_completes_before_the_outer_one_goes_on) {
    auto input = this->backend.field();
    auto output = this->backend.field();
    std::vector<std::string> order;
    const Subscription watchOutput =
        output->onChange([&] { order.push_back("output changed to " + output->text()); });
    // Handling nests instead of queueing. Setting the input to "1" enters this handler, its
    // setText runs the output's handler to the end, and only then is the second line logged, with
    // "converted 1" already readable.
    const Subscription watchInput = input->onChange([&] {
        output->setText("converted " + input->text());
        order.push_back("input handler read " + output->text());
    });
    input->setText("1");
    EXPECT_EQ(order, (std::vector<std::string>{"output changed to converted 1",
                                               "input handler read converted 1"}));
}

TYPED_TEST_P(ControlContract, typing_runs_the_change_handling_once_per_key) {
    auto field = this->backend.field();
    std::vector<std::string> seen;
    const Subscription watch = field->onChange([&] { seen.push_back(field->text()); });
    // Three keys make three changes, so a handler sees the unfinished values "1" and "10" before
    // "100" and must cope with them.
    this->backend.type(*field, "100");
    EXPECT_EQ(seen, (std::vector<std::string>{"1", "10", "100"}));
}

TYPED_TEST_P(ControlContract, only_a_click_runs_the_click_handling) {
    auto field = this->backend.field();
    int clicks = 0;
    const Subscription watch = field->onClick([&] { ++clicks; });
    // A change of text is not a click, even with a click handler attached.
    field->setText("abc");
    EXPECT_EQ(clicks, 0);
    this->backend.click(*field);
    EXPECT_EQ(clicks, 1);
}

TYPED_TEST_P(ControlContract, a_list_holds_its_entries_and_a_users_choice_runs_its_click_handling) {
    auto list = this->backend.list();
    // Indexes count from 0 in the order of adding: S is 0, R is 1, B is 2 and K is 3.
    for (const char* letter : {"S", "R", "B", "K"}) list->addItem(letter);
    EXPECT_EQ(list->count(), 4);
    EXPECT_EQ(list->item(2), "B");
    list->setCurrentIndex(3);
    EXPECT_EQ(list->text(), "K");

    std::vector<std::string> chosen;
    const Subscription watch = list->onClick([&] { chosen.push_back(list->text()); });
    // The selection has to move from K to R before the handler runs, because the handler reads the
    // list's current text.
    this->backend.choose(*list, 1);
    EXPECT_EQ(chosen, std::vector<std::string>{"R"});
    EXPECT_EQ(list->currentIndex(), 1);

    // Clearing drops the selection as well: the text becomes empty and does not keep the last
    // entry chosen.
    list->clear();
    EXPECT_EQ(list->count(), 0);
    EXPECT_EQ(list->text(), "");
}

TYPED_TEST_P(ControlContract, a_lists_headings_are_no_entries_and_cannot_be_chosen) {
    auto list = this->backend.list();
    // Headings take no index. Five things are added, yet K is 0, J is 1 and Pt100 is 2, so a
    // backend that shows headings as rows must translate between index and row.
    list->addHeading("热电偶");
    list->addItem("K");
    list->addItem("J");
    list->addHeading("热电阻");
    list->addItem("Pt100");
    EXPECT_EQ(list->count(), 3);
    EXPECT_EQ(list->item(2), "Pt100");
    list->setCurrentIndex(2);
    EXPECT_EQ(list->currentIndex(), 2);
    EXPECT_EQ(list->text(), "Pt100");

    std::vector<std::string> chosen;
    const Subscription watch = list->onClick([&] { chosen.push_back(list->text()); });
    // Index 1 means J, although a heading and K stand above it. Taken as a plain row number, 1
    // would give K.
    this->backend.choose(*list, 1);
    EXPECT_EQ(chosen, std::vector<std::string>{"J"});

    // Headings must go with the entries. Any count of them left over from before would shift S
    // away from index 0.
    list->clear();
    list->addItem("S");
    EXPECT_EQ(list->count(), 1);
    EXPECT_EQ(list->item(0), "S");
}

TYPED_TEST_P(ControlContract, option_buttons_select_one_and_report_the_index_clicked) {
    auto options = this->backend.options({"Pt10", "Pt100", "Pt1000"});
    EXPECT_EQ(options->count(), 3);
    EXPECT_EQ(options->caption(2), "Pt1000");
    options->select(1);
    EXPECT_EQ(options->selected(), 1);

    std::vector<int> clicked;
    // The handler is given the index of the button clicked, and the group's own selection has to
    // agree with it afterwards.
    const Subscription watch = options->onClick([&](int index) { clicked.push_back(index); });
    this->backend.click(*options, 2);
    EXPECT_EQ(clicked, std::vector<int>{2});
    EXPECT_EQ(options->selected(), 2);
}

TYPED_TEST_P(ControlContract, a_label_keeps_its_caption_and_tooltip) {
    auto label = this->backend.label();
    // Both texts lie outside ASCII, so a backend that converts to its toolkit's string type must
    // bring them back byte for byte.
    label->setCaption("K型分度");
    label->setToolTip("℃");
    EXPECT_EQ(label->caption(), "K型分度");
    EXPECT_EQ(label->toolTip(), "℃");
}

TYPED_TEST_P(ControlContract, a_check_box_toggles_on_a_click_only_and_then_runs_its_handling) {
    auto box = this->backend.checkBox();
    std::vector<bool> seen;
    const Subscription watch = box->onClick([&] { seen.push_back(box->isChecked()); });
    // Leaves the box checked without running the handler, which is why the two clicks below record
    // false first and then true. The handler reads the state after the toggle.
    box->setChecked(true);
    EXPECT_TRUE(box->isChecked());
    EXPECT_TRUE(seen.empty()) << "a setting from code runs nothing";
    this->backend.click(*box);
    this->backend.click(*box);
    EXPECT_EQ(seen, (std::vector<bool>{false, true}));
}

TYPED_TEST_P(ControlContract, a_handler_ends_with_its_subscription_whichever_goes_first) {
    auto field = this->backend.field();
    std::vector<std::string> seen;
    {
        const Subscription watch = field->onChange([&] { seen.push_back("first"); });
        // Moving a Subscription hands the handler over to `kept`. The emptied `moved` must not end
        // it, and the handler must still run once, not twice. Handlers run in the order they were
        // added, hence "first" before "second".
        Subscription moved = field->onChange([&] { seen.push_back("second"); });
        const Subscription kept = std::move(moved);
        field->setText("1");
    }
    field->setText("2");
    EXPECT_EQ(seen, (std::vector<std::string>{"first", "second"})) << "none runs after its end";

    Subscription outlives = field->onChange([&] { seen.push_back("late"); });
    // The reverse order of ends: here the control goes first, while the subscription still refers
    // to it.
    field.reset();
    outlives.end();  // its control is gone: nothing to take off, and nothing touched
    EXPECT_EQ(seen.size(), 2u);
}

// googletest compares this list with the tests defined above and stops the program on a mismatch,
// so a test added, renamed or removed has to be changed here too.
REGISTER_TYPED_TEST_SUITE_P(ControlContract,
                            a_write_from_code_runs_the_change_handling_before_it_returns,
                            writing_the_text_already_held_runs_nothing,
                            a_write_inside_a_change_handler_completes_before_the_outer_one_goes_on,
                            typing_runs_the_change_handling_once_per_key,
                            only_a_click_runs_the_click_handling,
                            a_list_holds_its_entries_and_a_users_choice_runs_its_click_handling,
                            a_lists_headings_are_no_entries_and_cannot_be_chosen,
                            option_buttons_select_one_and_report_the_index_clicked,
                            a_label_keeps_its_caption_and_tooltip,
                            a_check_box_toggles_on_a_click_only_and_then_runs_its_handling,
                            a_handler_ends_with_its_subscription_whichever_goes_first);

}  // namespace kelvora::ui
