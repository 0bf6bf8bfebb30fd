// SPDX-License-Identifier: MIT
#include "ui/memory/memory_controls.h"

namespace kelvora::ui {

void MemoryTextField::setText(std::string_view text) {
    if (text == m_text) return;
    // Stored before the handlers run, because they read the field through text().
    m_text = text;
    raiseChange();
}

void MemoryTextField::type(std::string_view keys) {
    // Typing "12" raises a change for "1", then for "12"; text rewritten by a handler is what the
    // next key extends.
    for (char key : keys) setText(m_text + key);
}

void MemoryChoiceList::clear() {
    m_items.clear();
    m_headings.clear();
    m_current = -1;
}

void MemoryChoiceList::addHeading(std::string_view heading) {
    // The count so far is the next entry's index: after three entries a heading gets 3.
    m_headings.emplace_back(count(), heading);
}

void MemoryChoiceList::choose(int index) {
    setCurrentIndex(index);
    raiseClick();
}

void MemoryOptionGroup::click(int index) {
    select(index);
    raiseClick(index);
}

void MemoryCheckBox::click() {
    setChecked(!m_checked);
    raiseClick();
}

void RecordingMessageBox::show(std::string_view message, std::string_view title) {
    m_shown.push_back({std::string(message), std::string(title)});
}

}  // namespace kelvora::ui
