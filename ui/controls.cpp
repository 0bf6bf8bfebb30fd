// SPDX-License-Identifier: MIT
#include "ui/controls.h"

namespace kelvora::ui {

Subscription& Subscription::operator=(Subscription&& other) noexcept {
    if (this != &other) {
        // Ends the registration held so far; overwriting it would leave its handler on the control
        // with nothing to remove it.
        end();
        m_registry = std::move(other.m_registry);
        m_id = other.m_id;
    }
    return *this;
}

void Subscription::end() {
    if (const std::shared_ptr<detail::HandlerRegistry> registry = m_registry.lock())
        registry->remove(m_id);
    m_registry.reset();
}

std::string ChoiceList::text() const {
    const int index = currentIndex();
    // No selection (index -1) gives an empty string.
    return index >= 0 && index < count() ? item(index) : std::string{};
}

}  // namespace kelvora::ui
