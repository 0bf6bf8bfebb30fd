#pragma once

#include <QMargins>
#include <QObject>
#include <QPoint>
#include <QSize>
#include <functional>

class QWidget;

namespace kelvora::ui {

// The client size of a window whose outer size, frame included, is `outer`: the outer size
// less the frame, never smaller than `needed`, what the controls take.
QSize clientSize(QSize outer, QMargins frame, QSize needed);

// A window's frame, as far as it is known: none until the window manager has framed it.
QMargins frameMargins(const QWidget& window);

// Sizes and places a top-level window by its frame: `outer` is its size frame included (or, for
// Client, the size of its inside), and `place` gives the frame's top-left corner for the frame
// size. The inside is never smaller than `needed` gives, by default the bounding box of the
// window's visible controls. Done when the window is shown and again whenever its frame
// changes, since the window manager reports the frame only after it has framed the window.
// Lives as the window's child.
class FramePlacement : public QObject {
public:
    enum class Size { Outer, Client };
    using Place = std::function<QPoint(QSize frameSize)>;
    using Needed = std::function<QSize()>;

    FramePlacement(QWidget* window, QSize size, Size kind, Place place, Needed needed = {});

    // A new outer width (the main window's toggle), applied at once.
    void setOuterWidth(int width);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void apply();

    QWidget* m_window;
    QSize m_size;
    Size m_kind;
    Place m_place;
    Needed m_needed;
    QMargins m_applied{-1, -1, -1, -1};
};

// Where a frame of `frameSize` sits centred on the primary screen's free area, and centred
// over `over`'s frame.
QPoint centredOnScreen(QSize frameSize);
QPoint centredOver(const QWidget& over, QSize frameSize);

}  // namespace kelvora::ui
