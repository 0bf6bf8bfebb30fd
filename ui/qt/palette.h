// SPDX-License-Identifier: MIT
#pragma once

#include <QColor>

#include "ui/qt/fonts.h"

// The windows' colours and fonts, by what they are for: the background of every window, and
// the look the main window and the engineer's window share.
namespace kelvora::ui {

// Every window's, and its frames' and option buttons'.
inline constexpr QColor kWindowBackground(213, 222, 242);

inline constexpr QColor kFrameCaption(192, 0, 192);
inline constexpr QColor kShapeOutline(0, 192, 192);
inline constexpr QColor kFieldBackground(192, 255, 255);
inline constexpr QColor kListBackground(192, 255, 192);  // and a button's
inline constexpr QColor kGreenText(0, 128, 0);           // a list's, an option's, a check box's
inline constexpr QColor kCaptionText(0, 0, 128);         // captions, units, a button's text
inline constexpr QColor kValueText(0, 0, 160);           // what is worked out; how a job went
inline constexpr QColor kStatusText(204, 0, 0);          // a problem
inline constexpr QColor kOffText(128, 128, 128);         // a button with nothing to act on

inline constexpr FontSpec kFrameFont{Face::Heiti, 10.5, true};
inline constexpr FontSpec kCaptionFont{Face::Heiti, 10.5, true};
inline constexpr FontSpec kChoiceFont{Face::Heiti, 10.5, true};      // lists, options, buttons
inline constexpr FontSpec kPanelListFont{Face::Heiti, 15.75, true};  // the panel's type list
inline constexpr FontSpec kFieldCaptionFont{Face::Heiti, 12, true};  // beside a live field
inline constexpr FontSpec kLiveFieldFont{Face::Songti, 21.75};  // a field that converts as typed
inline constexpr FontSpec kFieldFont{Face::Songti, 10.5};       // a setting's field, a table

}  // namespace kelvora::ui
