#include "ui/qt/caption_frame.h"

#include <QEvent>
#include <QPainter>

#include "ui/qt/fonts.h"

namespace kelvora::ui {
namespace {

constexpr int kCaptionLeft = 8;     // px from the frame's left edge, and kept free at the right
constexpr int kCaptionPadding = 3;  // px of background each side of the caption
constexpr int kEdgeTop = 8;         // px: the top edge of a frame without a caption
constexpr QColor kEdgeColour(150, 162, 196);
constexpr qreal kCornerRadius = 3;

}  // namespace

CaptionFrame::CaptionFrame(const QString& caption, const QColor& captionColour, QWidget* parent)
    : QGroupBox(caption, parent), m_captionColour(captionColour) {}

void CaptionFrame::setTitle(const QString& title) {
    QGroupBox::setTitle(title);
    fitCaption();
}

void CaptionFrame::changeEvent(QEvent* event) {
    QGroupBox::changeEvent(event);
    if (event->type() == QEvent::FontChange) fitCaption();
}

void CaptionFrame::resizeEvent(QResizeEvent* event) {
    QGroupBox::resizeEvent(event);
    fitCaption();
}

void CaptionFrame::fitCaption() {
    m_captionFont = title().isEmpty() ? font()
                                      : fitFont(font(), {title()},
                                                width() - 2 * kCaptionLeft - 2 * kCaptionPadding);
}

QFont CaptionFrame::captionFont() const { return m_captionFont; }

QRect CaptionFrame::captionRect() const {
    if (title().isEmpty()) return {};
    const QFontMetrics metrics(captionFont());
    const QRect ink = metrics.tightBoundingRect(title());
    return QRect(kCaptionLeft, 0, metrics.horizontalAdvance(title()) + 2 * kCaptionPadding,
                 ink.height() + 2);
}

void CaptionFrame::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRect caption = captionRect();
    const int edgeTop = caption.isEmpty() ? kEdgeTop : caption.center().y();
    painter.setPen(QPen(kEdgeColour, 1));
    painter.setBrush(palette().color(QPalette::Window));
    painter.drawRoundedRect(QRectF(0.5, edgeTop + 0.5, width() - 1, height() - edgeTop - 1),
                            kCornerRadius, kCornerRadius);
    if (caption.isEmpty()) return;
    painter.fillRect(caption, palette().color(QPalette::Window));
    const QFont f = captionFont();
    painter.setFont(f);
    painter.setPen(m_captionColour);
    const QRect ink = QFontMetrics(f).tightBoundingRect(title());
    painter.drawText(QPoint(caption.left() + kCaptionPadding, 1 - ink.top()), title());
}

}  // namespace kelvora::ui
