// SPDX-License-Identifier: MIT
#include "ui/qt/frame_placement.h"

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QScrollArea>
#include <QWidget>
#include <QWindow>
#include <algorithm>

#include "ui/qt/scrolled_inside.h"

namespace kelvora::ui {

// Sizes and places a window by its frame, in two layers: functions that only calculate with
// rectangles, and an event filter that applies them to a live window. A show, and later a changed
// frame, runs apply(), which works out the inside, adds scrolling where the screen is too small,
// then moves the frame. Other moves, resizes and exposures only check that the caption can be
// reached. The steps share m_frame, the last frame reported, which is empty until the window
// manager has framed the window.
QSize clientSize(QSize outer, QMargins frame, QSize needed) {
    return QSize(std::max(outer.width() - frame.left() - frame.right(), needed.width()),
                 std::max(outer.height() - frame.top() - frame.bottom(), needed.height()));
}

QSize insideWithin(QSize inside, QMargins frame, QRect area) {
    // An inside of 1000×900 with margins 8, 30, 8, 8 in a 1280×768 area becomes 1000×730. The
    // lower bound of 1×1 holds even where the frame alone fills the area.
    return inside.boundedTo(area.size().shrunkBy(frame)).expandedTo(QSize(1, 1));
}

QMargins frameMargins(const QWidget& window) {
    const QRect frame = window.frameGeometry();
    const QRect inside = window.geometry();
    // QRect's right() and bottom() lie one pixel inside the true edge in both rectangles, so the
    // differences come out exact.
    return QMargins(inside.left() - frame.left(), inside.top() - frame.top(),
                    frame.right() - inside.right(), frame.bottom() - inside.bottom());
}

QPoint keptOnScreen(QRect frame, QRect area) {
    // In an area 1920 wide from 0, a frame 800 wide at 1500 moves to 1120.
    const int left = std::min(frame.left(), area.right() + 1 - frame.width());
    const int top = std::min(frame.top(), area.bottom() + 1 - frame.height());
    // The left and top limits come last, so a frame larger than the area overhangs on the right
    // and bottom.
    return QPoint(std::max(left, area.left()), std::max(top, area.top()));
}

std::optional<QPoint> captionBroughtBack(QRect frame, QRect area) {
    if (frame.top() >= area.top() && frame.top() <= area.bottom()) return std::nullopt;
    return keptOnScreen(frame, area);
}

namespace {

// The available area of the screen a frame's caption bar is on, else of the one under its middle.
const QScreen* screenOf(QRect frame, const QWidget& window) {
    if (const QScreen* screen = QGuiApplication::screenAt(QPoint(frame.center().x(), frame.top())))
        return screen;
    if (const QScreen* screen = QGuiApplication::screenAt(frame.center())) return screen;
    return window.screen();
}

}  // namespace

FramePlacement::FramePlacement(QWidget* window, QSize size, Size kind, Place place, Needed needed)
    : QObject(window),
      m_window(window),
      m_size(size),
      m_kind(kind),
      m_place(std::move(place)),
      m_needed(std::move(needed)) {
    // Called anew by each apply(), so controls shown or hidden since then count.
    if (!m_needed) m_needed = [this] { return controlsSize(); };
    window->installEventFilter(this);
}

void FramePlacement::setOuterWidth(int width) {
    m_size.setWidth(width);
    // Before the first show the width is only stored; the Show event applies it.
    if (m_shown) apply(false);
}

bool FramePlacement::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
        case QEvent::Show:
            // The native window is filtered too, and its own Show must not size the window a
            // second time.
            if (watched != m_window) break;
            // The window manager frames the window after it is mapped; its native window tells.
            if (!m_shown && m_window->windowHandle())
                m_window->windowHandle()->installEventFilter(this);
            apply(!m_shown);
            // Set only after apply(), so that moves and resizes sent while it runs are passed over
            // below.
            m_shown = true;
            break;
        case QEvent::Move:
        case QEvent::Resize:
        case QEvent::Expose: {
            // A frame of none is a window not framed at the moment (hidden), not a new frame.
            const QMargins frame = frameMargins(*m_window);
            if (!m_shown) break;
            if (frame.isNull() || frame == m_frame) {
                bringCaptionBack();
                break;
            }
            const bool firstFrame = m_frame.isNull();
            // Stored before apply(), whose own moves and resizes then find the frame unchanged and
            // do not start it again.
            m_frame = frame;
            apply(firstFrame);  // centred once more, now for the frame it really has
            break;
        }
        default:
            break;
    }
    return false;
}

QSize FramePlacement::controlsSize() const {
    // childrenRect() leaves out hidden children. Once scrolling is in place, the controls are
    // measured inside the scroll area's widget.
    const QRect controls =
        m_scrolled ? m_scrolled->widget()->childrenRect() : m_window->childrenRect();
    // Measured from the origin, so the space left of and above the controls counts: a lone control
    // at x 10, 100 wide, has right() 109 and needs 110.
    return QSize(controls.right() + 1, controls.bottom() + 1);
}

void FramePlacement::apply(bool place) {
    const QSize needed = m_needed();
    // At a ratio of 1.5, a top margin of 30 takes 45 off an outer height.
    const QMargins screenFrame = m_frame * m_window->devicePixelRatioF();
    const QSize wanted =
        m_kind == Size::Outer ? clientSize(m_size, screenFrame, needed) : m_size.expandedTo(needed);
    const QScreen* home =
        m_window->screen() ? m_window->screen() : QGuiApplication::primaryScreen();
    const QSize inside = home ? insideWithin(wanted, m_frame, home->availableGeometry()) : wanted;
    // Done at most once; later calls keep the scroll area, even if everything fits again, and only
    // resize it.
    if (inside != wanted && !m_scrolled) m_scrolled = scrollInside(*m_window);
    if (m_scrolled) {
        // The content keeps its full size while the area showing it shrinks to the inside.
        m_scrolled->widget()->setFixedSize(wanted);
        m_scrolled->setGeometry(QRect(QPoint(0, 0), inside));
    }
    m_window->setFixedSize(inside);
    // A window's position is its frame's, as move() takes it.
    const QSize frameSize = inside.grownBy(m_frame);
    // Without placing, the present corner is kept, so a new size grows or shrinks to the right and
    // downwards.
    const QPoint corner = place ? m_place(frameSize) : m_window->pos();
    // Looked up for the intended rectangle, as `m_place` may choose another screen than the
    // present one.
    const QScreen* screen = QGuiApplication::screenAt(QRect(corner, frameSize).center());
    if (screen == nullptr) screen = m_window->screen();
    const QPoint kept =
        screen ? keptOnScreen(QRect(corner, frameSize), screen->availableGeometry()) : corner;
    if (kept != m_window->pos()) m_window->move(kept);
}

void FramePlacement::bringCaptionBack() {
    // While hidden the window may report no frame, so its position says nothing about the caption.
    if (!m_window->isVisible()) return;
    const QRect frame = m_window->frameGeometry();
    const QScreen* screen = screenOf(frame, *m_window);
    if (!screen) return;
    if (const auto corner = captionBroughtBack(frame, screen->availableGeometry()))
        m_window->move(*corner);
}

void fitOnScreenOf(QWidget& dialog, const QWidget& over) {
    const QWidget& window = *over.window();
    const QScreen* screen = window.screen();
    if (!screen) return;
    // Scaled, a frame's logical margins are rounded down: a pixel more each side makes up for it.
    const QMargins frame = frameMargins(window) + QMargins(1, 1, 1, 1);
    // Starts from the larger of the layout's wish and the present size, in each direction, then
    // cuts that to the screen.
    dialog.resize(insideWithin(dialog.sizeHint().expandedTo(dialog.size()), frame,
                               screen->availableGeometry()));
}

QPoint centredOnScreen(QSize frameSize) {
    const QScreen* screen = QGuiApplication::primaryScreen();
    const QRect area = screen ? screen->availableGeometry() : QRect(0, 0, 1024, 768);
    // QRect::center() of an area 1920 wide is 959, so one is added: a frame 800 wide starts at
    // 560, with 560 left on either side.
    return area.center() + QPoint(1, 1) - QPoint(frameSize.width() / 2, frameSize.height() / 2);
}

QPoint centredOver(const QWidget& over, QSize frameSize) {
    return over.frameGeometry().center() + QPoint(1, 1) -
           QPoint(frameSize.width() / 2, frameSize.height() / 2);
}

}  // namespace kelvora::ui
