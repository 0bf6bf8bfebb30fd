// SPDX-License-Identifier: MIT
#include <memory>

#include "tests/ui/contract_tests.h"
#include "ui/memory/memory_controls.h"

namespace kelvora::ui {
namespace {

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

}  // namespace
}  // namespace kelvora::ui
