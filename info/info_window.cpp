#include "info/info_window.h"

#include <QGuiApplication>
#include <QScreen>

#include "ui/qt/qt_label.h"
#include "ui/qt/window_style.h"

namespace kelvora::info {

InfoWindow::InfoWindow(QWidget* parent, const QString& objectName, int widthTwips, int heightTwips,
                       LinkOpener opener)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint),
      m_opener(std::move(opener)) {
    setObjectName(objectName);
    setModal(true);
    ui::styleWindow(this, Qt::black);
    setFixedSize(ui::px(widthTwips), ui::px(heightTwips));
}

void InfoWindow::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() -
             QPoint(frameGeometry().width() / 2, frameGeometry().height() / 2));
}

void InfoWindow::makeLink(ui::ClickLabel* label, const QUrl& url) {
    label->setCursor(Qt::PointingHandCursor);
    connect(label, &ui::ClickLabel::clicked, this, [this, url] { openLink(url, m_opener); });
}

}  // namespace kelvora::info
