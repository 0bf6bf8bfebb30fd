// SPDX-License-Identifier: MIT
#include "info/info_window.h"

#include "ui/qt/frame_placement.h"
#include "ui/qt/qt_label.h"
#include "ui/qt/window_style.h"

namespace kelvora::info {

// CustomizeWindowHint switches off the default title bar hints, so just the title, system menu and
// close button named here are asked for.
InfoWindow::InfoWindow(QWidget* parent, const QString& objectName, int widthTwips, int heightTwips,
                       LinkOpener opener)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint |
                          Qt::CustomizeWindowHint),
      m_opener(std::move(opener)) {
    setObjectName(objectName);
    setModal(true);
    ui::styleWindow(this);
    new ui::FramePlacement(this, QSize(ui::px(widthTwips), ui::px(heightTwips)),
                           ui::FramePlacement::Size::Outer, ui::centredOnScreen);
}

void InfoWindow::makeLink(ui::ClickLabel* label, const QUrl& url) {
    label->setCursor(Qt::PointingHandCursor);
    // The address is captured by value because the parameter is a reference that may be gone by
    // the time of a click. With this window as the context object, the connection ends when the
    // window is destroyed.
    connect(label, &ui::ClickLabel::clicked, this, [this, url] { openLink(url, m_opener); });
}

}  // namespace kelvora::info
