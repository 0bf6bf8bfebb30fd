// SPDX-License-Identifier: MIT
#pragma once

#include <QPointer>
#include <QWidget>
#include <utility>

namespace kelvora::ui {

// A handler may run an event loop (a modal box), and inside it the handler's own window may
// close: a second start brings the main window back, the window is minimised, its close box is
// clicked. A window that deletes itself on closing must wait until no handler of its controls
// is left on the stack. The contract's Qt controls hold a HandlerScope while their handlers
// run, and such a window closes through deleteWhenIdle.
class HandlerScope {
public:
    explicit HandlerScope(const QWidget* control);
    ~HandlerScope();
    HandlerScope(const HandlerScope&) = delete;
    HandlerScope& operator=(const HandlerScope&) = delete;

private:
    QPointer<QWidget> m_window;
};

// Deletes `window` once no HandlerScope of its is left: at once (on the event loop's next turn)
// when none is, else when the last one ends.
void deleteWhenIdle(QWidget* window);

// `handler` run inside a HandlerScope of `control`, for a connect.
template <typename Handler>
auto inHandlerScope(const QWidget* control, Handler handler) {
    return [control, handler = std::move(handler)] {
        const HandlerScope scope(control);
        handler();
    };
}

}  // namespace kelvora::ui
