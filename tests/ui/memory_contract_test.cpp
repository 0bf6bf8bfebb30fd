// SPDX-License-Identifier: MIT
#include <memory>
#include <optional>

#include "tests/ui/contract_tests.h"
#include "ui/memory/memory_controls.h"

namespace kelvora::ui {
namespace {

// Runs the shared contract on controls that live in memory, then checks what happens when a
// handler changes the set of handlers during a change. Controls are handed out as the abstract
// types and cast back with static_cast for the user's actions, which checks nothing at run time,
// so only controls made by this backend may be passed in.
struct MemoryBackend {
    std::unique_ptr<TextField> field() { return std::make_unique<MemoryTextField>(); }
    std::unique_ptr<ChoiceList> list() { return std::make_unique<MemoryChoiceList>(); }
    std::unique_ptr<OptionGroup> options(std::vector<std::string> captions) {
        return std::make_unique<MemoryOptionGroup>(std::move(captions));
    }
    std::unique_ptr<Label> label() { return std::make_unique<MemoryLabel>(); }
    std::unique_ptr<CheckBox> checkBox() { return std::make_unique<MemoryCheckBox>(); }
    void click(TextField& field) { static_cast<MemoryTextField&>(field).click(); }
    void type(TextField& field, const std::string& keys) {
        static_cast<MemoryTextField&>(field).type(keys);
    }
    void choose(ChoiceList& list, int index) { static_cast<MemoryChoiceList&>(list).choose(index); }
    void click(OptionGroup& options, int index) {
        static_cast<MemoryOptionGroup&>(options).click(index);
    }
    void click(CheckBox& box) { static_cast<MemoryCheckBox&>(box).click(); }
};

INSTANTIATE_TYPED_TEST_SUITE_P(Memory, ControlContract, MemoryBackend);

// A handler may close the window its control belongs to: the control and the subscriber of a
// later handler go under the running one, and nothing of theirs is touched after.
TEST(MemoryControls, a_control_and_a_subscriber_destroyed_by_a_handler_are_not_touched_after) {
    auto field = std::make_unique<MemoryTextField>();
    std::vector<std::string> seen;
    // Optional and declared ahead of `closing`, so that the handler below can capture it by
    // reference and end it.
    std::optional<Subscription> later;
    const Subscription closing = field->onChange([&] {
        seen.push_back("closing");
        later.reset();  // its subscriber goes
        field.reset();  // and so does the control
    });
    // Added second, so its turn would come after `closing`. By then it has been ended, and it must
    // be skipped even though the change that would have run it is still under way.
    later = field->onChange([&] { seen.push_back("later"); });
    field->setText("99");
    EXPECT_EQ(seen, std::vector<std::string>{"closing"});
}

TEST(MemoryControls, a_handler_added_by_a_handler_runs_from_the_next_change_on) {
    MemoryTextField field;
    std::vector<std::string> seen;
    std::optional<Subscription> added;
    const Subscription adding = field.onChange([&] {
        seen.push_back("adding");
        // Subscribes once only. The first change logs "adding" and adds the handler, which does
        // not run for that change; the second logs "adding" and then "added".
        if (!added) added = field.onChange([&] { seen.push_back("added"); });
    });
    field.setText("1");
    field.setText("2");
    EXPECT_EQ(seen, (std::vector<std::string>{"adding", "adding", "added"}));
}

}  // namespace
}  // namespace kelvora::ui
