// SPDX-License-Identifier: MIT
#include "ui/controls.h"

namespace kelvora::ui {
namespace {

// Handlers are attached while a window is built, never from inside a handler, so the list is
// stable while it runs.
template <typename List, typename... Args>
void runAll(const List& handlers, Args... args) {
    for (const auto& handler : handlers) handler(args...);
}

}  // namespace

void TextField::raiseChange() { runAll(m_changeHandlers); }
void TextField::raiseClick() { runAll(m_clickHandlers); }

std::string ChoiceList::text() const {
    const int index = currentIndex();
    return index >= 0 && index < count() ? item(index) : std::string{};
}

void ChoiceList::raiseClick() { runAll(m_clickHandlers); }
void OptionGroup::raiseClick(int index) { runAll(m_clickHandlers, index); }
void CheckBox::raiseClick() { runAll(m_clickHandlers); }

}  // namespace kelvora::ui
