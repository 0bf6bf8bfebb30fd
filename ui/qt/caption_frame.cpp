// SPDX-License-Identifier: MIT
#include "ui/qt/caption_frame.h"

#include <QImage>
#include <QPainter>
#include <algorithm>

#include "ui/qt/fonts.h"

namespace kelvora::ui {
namespace {

constexpr int kCaptionLeft = 8;     // px from the frame's left edge, and kept free at the right
constexpr int kCaptionPadding = 3;  // px of background each side of the caption
constexpr int kEdgeTop = 8;         // px: the top edge of a frame without a caption
constexpr QColor kEdgeColour(150, 162, 196);
constexpr qreal kCornerRadius = 3;

}  // namespace

CaptionFrame::CaptionFrame(const QColor& captionColour, QWidget* parent)
    : QGroupBox(parent), m_captionColour(captionColour) {}

void CaptionFrame::fitCaption() const {
    const Fit now{title(), font(), width()};
    // Painting and both getters come through here, so an unchanged frame skips the costly
    // rendering below.
    if (now == m_fittedFor) return;
    m_fittedFor = now;
    if (title().isEmpty()) {
        m_captionFont = font();
        return;
    }
    // A frame 200 px wide leaves 200 - 16 - 6 = 178 px for the text.
    m_captionFont = fitFont(font(), {title()}, width() - 2 * kCaptionLeft - 2 * kCaptionPadding);
    const QFontMetrics metrics(m_captionFont);
    const QRect box = metrics.tightBoundingRect(title());
    // One spare pixel on each side keeps antialiased edges inside the image.
    QImage ink(box.width() + 2, box.height() + 2, QImage::Format_Alpha8);
    ink.fill(0);
    QPainter painter(&ink);
    painter.setFont(m_captionFont);
    // Puts the box's top left corner at (1, 1). With box.top() = -10 the baseline is at row 11,
    // and image row 1 maps back to 1 - 1 - 10 = -10 below.
    painter.drawText(QPoint(1 - box.left(), 1 - box.top()), title());
    painter.end();
    // Top and bottom start at the opposite ends, so the first inked row sets both. With no such
    // row in a box two or more rows high, captionRect comes out empty.
    m_inkTop = box.bottom();
    m_inkBottom = box.top();
    for (int y = 0; y < ink.height(); ++y) {
        const uchar* row = ink.constScanLine(y);
        for (int x = 0; x < ink.width(); ++x)
            if (row[x] >= 128) {  // at least half covered: a row the eye sees
                m_inkTop = std::min(m_inkTop, y - 1 + box.top());
                m_inkBottom = std::max(m_inkBottom, y - 1 + box.top());
                break;
            }
    }
}

QFont CaptionFrame::captionFont() const {
    fitCaption();
    return m_captionFont;
}

QRect CaptionFrame::captionRect() const {
    if (title().isEmpty()) return {};
    fitCaption();
    return QRect(kCaptionLeft, 0,
                 QFontMetrics(m_captionFont).horizontalAdvance(title()) + 2 * kCaptionPadding,
                 m_inkBottom - m_inkTop + 1);
}

void CaptionFrame::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRect caption = captionRect();
    // The edge runs through the caption's middle: a caption 11 rows high puts it at y = 5.
    const int edgeTop = caption.isEmpty() ? kEdgeTop : caption.center().y();
    painter.setPen(QPen(kEdgeColour, 1));
    painter.setBrush(palette().color(QPalette::Window));
    // The half pixel centres the 1 px line on whole pixels, and the reduced size keeps it inside
    // the widget.
    painter.drawRoundedRect(QRectF(0.5, edgeTop + 0.5, width() - 1, height() - edgeTop - 1),
                            kCornerRadius, kCornerRadius);
    if (caption.isEmpty()) return;
    // Covers the edge line behind the caption, so it must follow the frame and precede the text.
    painter.fillRect(caption, palette().color(QPalette::Window));
    painter.setFont(m_captionFont);
    painter.setPen(m_captionColour);
    // The ink top is counted from the baseline: -9 puts the baseline at y = 9 and the highest
    // inked row at 0.
    painter.drawText(QPoint(caption.left() + kCaptionPadding, -m_inkTop), title());
}

}  // namespace kelvora::ui
