// SPDX-License-Identifier: MIT
#pragma once

#include <QMargins>
#include <QObject>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <functional>
#include <optional>

class QScrollArea;
class QWidget;

namespace kelvora::ui {

// The inside a window of inside `inside` and frame `frame` can have in `area`: all of it when
// it fits, else as much as fits.
QSize insideWithin(QSize inside, QMargins frame, QRect area);

// The client size of a window whose outer size, frame included, is `outer`: the outer size
// less the frame, never smaller than `needed`, what the controls take. The frame is counted in
// the screen's own pixels, as the window manager draws it: scaled up by Qt, the controls keep
// the room they have at 1×, with no empty band where a frame drawn at 1× takes less.
QSize clientSize(QSize outer, QMargins frame, QSize needed);

// A window's frame, as far as it is known: none until the window manager has framed it.
QMargins frameMargins(const QWidget& window);

// Where a frame at `frame` goes to lie in `area`: its top-left corner, and with it the caption
// bar, first; the rest as far as its size allows.
QPoint keptOnScreen(QRect frame, QRect area);

// Where a frame at `frame` goes once it has been put (by the window manager, or before its
// frame was known) with its caption bar out of reach: its top edge above `area` or below it.
// Nothing for a frame whose caption can be reached, wherever the rest is: the user may have
// dragged it there.
std::optional<QPoint> captionBroughtBack(QRect frame, QRect area);

// Sizes and places a top-level window by its frame: `size` is its size frame included (Outer)
// or of its inside (Client), and `place` gives the frame's top-left corner for the frame's
// size. The inside is never smaller than `needed` gives, by default the bounding box of the
// window's visible controls. The window is placed by `place` once, when first shown, and once
// more when the window manager has framed it (it reports the frame only then); after that it
// stays where the user or the window manager put it, through hiding and showing, and a new
// size keeps its left and top edges. Every placement keeps the frame in the available area of
// its screen, and whenever the window is moved, resized or exposed, a caption bar out of reach
// is brought back (a window manager may report the frame late, or place the window first).
// A window whose frame cannot fit in the available area is made as large as it can be there,
// its controls in a scroll area inside the frame (scrollInside), so that its caption and every
// control can still be reached. Lives as the window's child.
class FramePlacement : public QObject {
public:
    enum class Size { Outer, Client };
    using Place = std::function<QPoint(QSize frameSize)>;
    using Needed = std::function<QSize()>;

    FramePlacement(QWidget* window, QSize size, Size kind, Place place, Needed needed = {});

    // A new outer width (the main window's toggle): the left edge stays.
    void setOuterWidth(int width);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Sizes the window for its frame; places it by `m_place`, or where it is, on its screen.
    void apply(bool place);
    QSize controlsSize() const;  // the bounding box of the visible controls
    void bringCaptionBack();

    QWidget* m_window;
    QSize m_size;
    Size m_kind;
    Place m_place;
    Needed m_needed;
    bool m_shown = false;
    QMargins m_frame;  // as last reported; a window once framed keeps it while it is hidden
    QScrollArea* m_scrolled = nullptr;  // once the window has not fitted its screen
};

// Sizes a dialog that lays itself out (a file dialog) to fit the available area of `over`'s
// screen in a frame like `over`'s window's: as its layout asks where that fits.
void fitOnScreenOf(QWidget& dialog, const QWidget& over);

// Where a frame of `frameSize` sits centred on the primary screen's free area, and centred
// over `over`'s frame.
QPoint centredOnScreen(QSize frameSize);
QPoint centredOver(const QWidget& over, QSize frameSize);

}  // namespace kelvora::ui
