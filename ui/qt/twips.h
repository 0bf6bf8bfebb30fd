// SPDX-License-Identifier: MIT
#pragma once

#include <QRect>

// Layouts are drawn up in twips (1/1440 inch); at 96 dpi 15 twips make one logical pixel, and
// Qt's high-dpi scaling takes it from there.
namespace kelvora::ui {

constexpr int px(int twips) { return static_cast<int>(twips / 15.0 + 0.5); }

// A control's place in twips, from the top-left corner of its window's client area or frame.
struct TwipsBox {
    int left, top, width, height;
    QRect rect() const { return QRect(px(left), px(top), px(width), px(height)); }
};

}  // namespace kelvora::ui
