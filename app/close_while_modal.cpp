#include "app/close_while_modal.h"

#include <xcb/xcb.h>

#include <QApplication>
#include <QGuiApplication>
#include <QWidget>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace kelvora {

CloseWhileModal::CloseWhileModal(const QWidget& mainWindow) : m_mainWindow(mainWindow) {
    if (QGuiApplication::platformName() != QLatin1String("xcb")) return;
    const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t* connection = x11 ? x11->connection() : nullptr;
    if (connection == nullptr) return;
    constexpr const char* kName = "WM_DELETE_WINDOW";
    const xcb_intern_atom_cookie_t cookie =
        xcb_intern_atom(connection, 1, std::strlen(kName), kName);
    if (xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(connection, cookie, nullptr)) {
        m_deleteWindow = reply->atom;
        std::free(reply);
    }
    if (m_deleteWindow != 0) QCoreApplication::instance()->installNativeEventFilter(this);
}

CloseWhileModal::~CloseWhileModal() {
    if (m_deleteWindow != 0) QCoreApplication::instance()->removeNativeEventFilter(this);
}

bool CloseWhileModal::nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) {
    if (eventType != "xcb_generic_event_t") return false;
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    if ((event->response_type & 0x7f) != XCB_CLIENT_MESSAGE) return false;
    const auto* client = static_cast<const xcb_client_message_event_t*>(message);
    if (client->format != 32 || client->data.data32[0] != m_deleteWindow) return false;
    if (client->window != m_mainWindow.winId() || QApplication::activeModalWidget() == nullptr)
        return false;  // an unblocked close reaches the main window's closeEvent
    // Nothing is saved and a table being written is a clean prefix at every moment: the
    // program ends here, without unwinding the modal loops.
    std::fflush(nullptr);
    std::_Exit(0);
}

}  // namespace kelvora
