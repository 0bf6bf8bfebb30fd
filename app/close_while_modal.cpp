// SPDX-License-Identifier: MIT
#include "app/close_while_modal.h"

#include <xcb/xcb.h>

#include <QApplication>
#include <QGuiApplication>
#include <QWidget>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "app/show_requests.h"
#include "floating/floating_window.h"
#include "tables/table_file.h"
#include "ui/qt/handler_scope.h"

namespace kelvora {
namespace {

QWidget* windowOf(xcb_window_t window) {
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (widget->internalWinId() == window) return widget;
    return nullptr;
}

// Another of the program's windows destroyed from outside: Qt would go on thinking it shown, a
// modal one would go on blocking the main window, and a modeless one could never show again.
// So it closes, as its close box would close it; a modeless window of the program's own (not a
// list's popup or a tooltip, which their owners keep) is then discarded, to be made afresh when
// next asked for, and the floating window brings the main window back.
void recover(QWidget& window, QWidget& mainWindow) {
    if (qobject_cast<floating::FloatingWindow*>(&window) != nullptr) return bringBack(mainWindow);
    // A modal one's own event loop holds it; it goes when that ends.
    const bool discarded = !window.isModal() && window.windowType() == Qt::Window;
    window.close();
    if (discarded) ui::deleteWhenIdle(&window);
}

}  // namespace

CloseWhileModal::CloseWhileModal(QWidget& mainWindow) : m_mainWindow(mainWindow) {
    if (QGuiApplication::platformName() != QLatin1String("xcb")) return;
    const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    m_connection = x11 ? x11->connection() : nullptr;
    if (m_connection != nullptr) QCoreApplication::instance()->installNativeEventFilter(this);
}

CloseWhileModal::~CloseWhileModal() {
    if (m_connection != nullptr) QCoreApplication::instance()->removeNativeEventFilter(this);
}

// Asked of the X server the first time a close request may need it, not at start-up.
unsigned CloseWhileModal::deleteWindowAtom() {
    if (m_deleteWindow != 0) return m_deleteWindow;
    constexpr const char* kName = "WM_DELETE_WINDOW";
    const xcb_intern_atom_cookie_t cookie =
        xcb_intern_atom(m_connection, 1, std::strlen(kName), kName);
    if (xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(m_connection, cookie, nullptr)) {
        m_deleteWindow = reply->atom;
        std::free(reply);
    }
    return m_deleteWindow;
}

// Nothing is saved, and a table being written has not yet taken the place of an earlier one:
// its records' file goes, and the program ends here, without unwinding the modal loops. The
// lock goes with the process; one naming an ended process is taken over by the next start.
void CloseWhileModal::endAtOnce() {
    table::discardUnfinishedTables();
    std::fflush(nullptr);
    std::_Exit(0);
}

bool CloseWhileModal::nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) {
    if (eventType != "xcb_generic_event_t") return false;
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    const auto type = event->response_type & 0x7f;
    if (type == XCB_DESTROY_NOTIFY) {
        const auto* destroyed = static_cast<const xcb_destroy_notify_event_t*>(message);
        if (destroyed->window != m_mainWindow.internalWinId()) {
            if (QWidget* window = windowOf(destroyed->window)) recover(*window, m_mainWindow);
            return false;
        }
        if (QApplication::activeModalWidget() != nullptr) endAtOnce();
        QCoreApplication::exit(0);  // as the main window's closeEvent does
        return false;
    }
    if (type != XCB_CLIENT_MESSAGE) return false;
    const auto* client = static_cast<const xcb_client_message_event_t*>(message);
    if (client->format != 32 || client->window != m_mainWindow.winId() ||
        QApplication::activeModalWidget() == nullptr)
        return false;  // an unblocked close reaches the main window's closeEvent
    if (client->data.data32[0] != deleteWindowAtom()) return false;
    endAtOnce();
}

}  // namespace kelvora
