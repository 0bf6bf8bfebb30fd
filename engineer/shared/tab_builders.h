// SPDX-License-Identifier: MIT
#pragma once

#include <QList>
#include <span>
#include <string_view>
#include <vector>

#include "ui/qt/palette.h"
#include "ui/qt/window_style.h"

class QPushButton;

// What the tabs build alike, in the window's look: the captions, the row of buttons over a
// table, the lines the controllers write and the status line at a page's foot.
namespace kelvora::engineer {

constexpr ui::LabelSpec tabCaption(const char* name, ui::TwipsBox box, Phrase text) {
    return {name, box, text, ui::kCaptionFont, ui::kCaptionText};
}

constexpr ui::ButtonSpec tabButton(const char* name, ui::TwipsBox box, Phrase text) {
    return {name, box, text, ui::kChoiceFont, ui::kListBackground, ui::kCaptionText};
}

// The buttons in `buttons`' order. One that is off while there is nothing for it to act on
// says so in grey.
std::vector<QPushButton*> createButtonRow(QWidget* page, std::span<const ui::ButtonSpec> buttons);

// A text the controller writes, wrapped within its box, and named for a screen reader, which
// would otherwise read out the text as its name.
ui::QtLabel* createReadout(QWidget* parent, const ui::LabelSpec& spec, Phrase accessibleName);
// Why nothing is converted, or how a job went.
ui::QtLabel* createStatusLine(QWidget* page, const ui::LabelSpec& spec);
// A status line says a problem in red and how a job went in the values' blue.
void colourStatus(QWidget* line, bool problem);

// Tab and Shift+Tab go through `order`, whatever order the controls were made in.
void chainTabOrder(const QList<QWidget*>& order);

}  // namespace kelvora::engineer
