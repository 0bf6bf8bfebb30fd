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
    void setTitle(const QString& title);

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void fitCaption() const;  // when the title, font or width has changed since the last fit

    QColor m_captionColour;
    mutable bool m_fitted = false;
    mutable QFont m_captionFont;
    // The rows the caption's glyphs really cover, from its baseline: font metrics give the
    // glyphs' boxes, which run a pixel or two beyond the ink of CJK faces.
    mutable int m_inkTop = 0;
    mutable int m_inkBottom = 0;
};

}  // namespace kelvora::ui
