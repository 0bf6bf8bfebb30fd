// SPDX-License-Identifier: MIT
#pragma once

#include <QColor>
#include <QPalette>
#include <QWidget>

#include "ui/qt/fonts.h"

// The engineer's window's colours and fonts, on every tab: the main window's look.
namespace kelvora::engineer {

inline constexpr QColor kFrameCaption(192, 0, 192);
inline constexpr QColor kFieldBackground(192, 255, 255);
inline constexpr QColor kListBackground(192, 255, 192);
inline constexpr QColor kGreenText(0, 128, 0);
inline constexpr QColor kCaptionText(0, 0, 128);
inline constexpr QColor kValueText(0, 0, 160);
inline constexpr QColor kStatusText(204, 0, 0);
inline constexpr QColor kOffText(128, 128, 128);

inline constexpr ui::FontSpec kFrameFont{ui::Face::Heiti, 10.5, true};
inline constexpr ui::FontSpec kCaptionFont{ui::Face::Heiti, 10.5, true};
inline constexpr ui::FontSpec kFieldCaptionFont{ui::Face::Heiti, 12, true};
inline constexpr ui::FontSpec kLiveFieldFont{ui::Face::Songti, 21.75};
inline constexpr ui::FontSpec kFieldFont{ui::Face::Songti, 10.5};
inline constexpr ui::FontSpec kListFont{ui::Face::Heiti, 10.5, true};

// A status line says a problem in red and how a job went in the values' blue.
inline void colourStatus(QWidget* line, bool problem) {
    QPalette palette = line->palette();
    palette.setColor(QPalette::WindowText, problem ? kStatusText : kValueText);
    line->setPalette(palette);
}

// A button that is off while there is nothing for it to act on says so in grey.
inline void greyWhenOff(QWidget* button) {
    QPalette palette = button->palette();
    palette.setColor(QPalette::Disabled, QPalette::ButtonText, kOffText);
    button->setPalette(palette);
}

}  // namespace kelvora::engineer
