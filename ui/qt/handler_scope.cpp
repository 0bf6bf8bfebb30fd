// SPDX-License-Identifier: MIT
#include "ui/qt/handler_scope.h"

namespace kelvora::ui {
namespace {

constexpr char kRunning[] = "kelvoraHandlersRunning";
constexpr char kDeleteWhenIdle[] = "kelvoraDeleteWhenIdle";

int running(const QWidget* window) { return window->property(kRunning).toInt(); }

}  // namespace

HandlerScope::HandlerScope(const QWidget* control) : m_window(control->window()) {
    m_window->setProperty(kRunning, running(m_window) + 1);
}

HandlerScope::~HandlerScope() {
    if (m_window.isNull()) return;
    const int left = running(m_window) - 1;
    m_window->setProperty(kRunning, left);
    // Posted from inside the outermost handler, the deletion waits for the event that started
    // it to return to the event loop.
    if (left == 0 && m_window->property(kDeleteWhenIdle).toBool()) m_window->deleteLater();
}

void deleteWhenIdle(QWidget* window) {
    if (running(window) == 0)
        window->deleteLater();
    else
        window->setProperty(kDeleteWhenIdle, true);
}

}  // namespace kelvora::ui
