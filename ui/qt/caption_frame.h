// SPDX-License-Identifier: MIT
#pragma once

#include <QColor>
#include <QGroupBox>

namespace kelvora::ui {

// A frame with its caption on the top edge, drawn to fit: the caption takes only the rows its
// glyphs cover, from the frame's top down, so a control placed just below the edge does not
// cover it, and a caption wider than the frame is drawn in a smaller size of its font until it
// fits between the corners.
class CaptionFrame : public QGroupBox {
public:
    CaptionFrame(const QColor& captionColour, QWidget* parent);

    // Where the caption is drawn, in the frame's coordinates; empty for a frame without one.
    QRect captionRect() const;
    QFont captionFont() const;  // the frame's font, smaller where the caption needs it

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    // Fits the caption again when what it is drawn from (title, font, width) differs from the
    // last fit, however it was changed.
    void fitCaption() const;

    struct Fit {
        QString title;
        QFont font;
        int width = -1;
        bool operator==(const Fit&) const = default;
    };

    QColor m_captionColour;
    mutable Fit m_fittedFor;
    mutable QFont m_captionFont;
    // The rows the caption's glyphs really cover, from its baseline: font metrics give the
    // glyphs' boxes, which run a pixel or two beyond the ink of CJK faces.
    mutable int m_inkTop = 0;
    mutable int m_inkBottom = 0;
};

}  // namespace kelvora::ui
