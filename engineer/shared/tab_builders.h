// SPDX-License-Identifier: MIT
#pragma once

class QWidget;

// What the tabs build alike, in the window's look.
namespace kelvora::engineer {

// A status line says a problem in red and how a job went in the values' blue.
void colourStatus(QWidget* line, bool problem);

// A button that is off while there is nothing for it to act on says so in grey.
void greyWhenOff(QWidget* button);

}  // namespace kelvora::engineer
