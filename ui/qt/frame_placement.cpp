#include "ui/qt/frame_placement.h"

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <QWindow>
#include <algorithm>

namespace kelvora::ui {

QSize clientSize(QSize outer, QMargins frame, QSize needed) {
    return QSize(std::max(outer.width() - frame.left() - frame.right(), needed.width()),
                 std::max(outer.height() - frame.top() - frame.bottom(), needed.height()));
}

QMargins frameMargins(const QWidget& window) {
    const QRect frame = window.frameGeometry();
    const QRect inside = window.geometry();
    return QMargins(inside.left() - frame.left(), inside.top() - frame.top(),
                    frame.right() - inside.right(), frame.bottom() - inside.bottom());
}

FramePlacement::FramePlacement(QWidget* window, QSize size, Size kind, Place place, Needed needed)
    : QObject(window),
      m_window(window),
      m_size(size),
      m_kind(kind),
      m_place(std::move(place)),
      m_needed(std::move(needed)) {
    if (!m_needed)
        m_needed = [window] {
            const QRect controls = window->childrenRect();
            return QSize(controls.right() + 1, controls.bottom() + 1);
        };
    window->installEventFilter(this);
}

void FramePlacement::setOuterWidth(int width) {
    m_size.setWidth(width);
    apply();
}

bool FramePlacement::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
        case QEvent::Show:
            // The window manager frames the window after it is mapped; its native window tells.
            if (watched == m_window && m_window->windowHandle())
                m_window->windowHandle()->installEventFilter(this);
            apply();
            break;
        case QEvent::Move:
        case QEvent::Resize:
        case QEvent::Expose:
            if (frameMargins(*m_window) != m_applied) apply();
            break;
        default:
            break;
    }
    return false;
}

void FramePlacement::apply() {
    const QMargins frame = frameMargins(*m_window);
    m_applied = frame;
    const QSize needed = m_needed();
    const QSize inside =
        m_kind == Size::Outer ? clientSize(m_size, frame, needed) : m_size.expandedTo(needed);
    m_window->setFixedSize(inside);
    const QSize frameSize = inside.grownBy(frame);
    m_window->move(m_place(frameSize));
}

QPoint centredOnScreen(QSize frameSize) {
    const QScreen* screen = QGuiApplication::primaryScreen();
    const QRect area = screen ? screen->availableGeometry() : QRect(0, 0, 1024, 768);
    return area.center() + QPoint(1, 1) - QPoint(frameSize.width() / 2, frameSize.height() / 2);
}

QPoint centredOver(const QWidget& over, QSize frameSize) {
    return over.frameGeometry().center() + QPoint(1, 1) -
           QPoint(frameSize.width() / 2, frameSize.height() / 2);
}

}  // namespace kelvora::ui
