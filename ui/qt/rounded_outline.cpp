// SPDX-License-Identifier: MIT
#include "ui/qt/rounded_outline.h"

#include <QPainter>

namespace kelvora::ui {

// Draws an antialiased rounded outline along the widget's edge and lets the mouse through to what
// lies beneath.
RoundedOutline::RoundedOutline(QWidget* parent, const QString& objectName, const QColor& colour)
    : QWidget(parent), m_colour(colour) {
    setObjectName(objectName);
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void RoundedOutline::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(m_colour, 1));
    const qreal radius = qMin(width(), height()) / 4.0;
    // Half a pixel in, the 1 px pen, centred on its path, stays inside the widget.
    painter.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), radius, radius);
}

}  // namespace kelvora::ui
