// SPDX-License-Identifier: MIT
#pragma once

#include <QAbstractNativeEventFilter>

class QWidget;
struct xcb_connection_t;

namespace kelvora {

// Closing the main window ends the program at once, whatever is open. While a modal window is
// open, Qt drops the window manager's close request for the windows it blocks before any
// widget sees it; this filter takes the request off the X11 connection first. Qt does not
// notice a window destroyed from outside (xdotool windowclose, a crashed compositor): a main
// window so destroyed ends the program as a close does, and any other window closes, so that
// the main window is back to use. Elsewhere it does nothing.
class CloseWhileModal : public QAbstractNativeEventFilter {
public:
    explicit CloseWhileModal(QWidget& mainWindow);
    ~CloseWhileModal() override;

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;

private:
    unsigned deleteWindowAtom();
    [[noreturn]] static void endAtOnce();

    QWidget& m_mainWindow;
    xcb_connection_t* m_connection = nullptr;  // none off X11
    unsigned m_deleteWindow = 0;               // the WM_DELETE_WINDOW atom, once asked for
};

}  // namespace kelvora
