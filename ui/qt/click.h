// SPDX-License-Identifier: MIT
#pragma once

#include <QMouseEvent>
#include <QWidget>

namespace kelvora::ui {

// A click, as the windows take one: the left button let go over the widget it was pressed on.
inline bool isClick(const QWidget& widget, const QMouseEvent& release) {
    return release.button() == Qt::LeftButton &&
           widget.rect().contains(release.position().toPoint());
}

}  // namespace kelvora::ui
