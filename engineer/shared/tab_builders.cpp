// SPDX-License-Identifier: MIT
#include "engineer/shared/tab_builders.h"

#include <QPalette>
#include <QWidget>

#include "ui/qt/palette.h"

namespace kelvora::engineer {

void colourStatus(QWidget* line, bool problem) {
    QPalette palette = line->palette();
    palette.setColor(QPalette::WindowText, problem ? ui::kStatusText : ui::kValueText);
    line->setPalette(palette);
}

void greyWhenOff(QWidget* button) {
    QPalette palette = button->palette();
    palette.setColor(QPalette::Disabled, QPalette::ButtonText, ui::kOffText);
    button->setPalette(palette);
}

}  // namespace kelvora::engineer
