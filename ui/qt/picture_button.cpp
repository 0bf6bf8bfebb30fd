#include "ui/qt/picture_button.h"

#include <QPainter>

#include "ui/qt/click.h"

namespace kelvora::ui {

PictureButton::PictureButton(QWidget* parent, const QString& objectName, const QString& svgResource)
    : QWidget(parent), m_renderer(svgResource) {
    setObjectName(objectName);
    m_renderer.setAspectRatioMode(Qt::KeepAspectRatio);
}

void PictureButton::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    m_renderer.render(&painter, rect());
}

void PictureButton::mouseReleaseEvent(QMouseEvent* event) {
    if (isClick(*this, *event)) emit clicked();
}

}  // namespace kelvora::ui
