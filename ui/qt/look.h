// SPDX-License-Identifier: MIT
#pragma once

#include "ui/qt/language.h"

class QApplication;

namespace kelvora::ui {

// The look every window shares, for the program and the widget tests alike: the Fusion style,
// the CJK stand-ins for 黑体 and 宋体, 黑体 10.5 pt for whatever names no font, and the windows'
// texts and Qt's own (the buttons of its boxes and dialogs, "确定" for OK) in `language`.
void setUpLook(QApplication& application, Language language = Language::Chinese);

}  // namespace kelvora::ui
