// SPDX-License-Identifier: MIT
#pragma once

class QApplication;

namespace kelvora::ui {

// The look every window shares, for the program and the widget tests alike: the Fusion style,
// the CJK stand-ins for 黑体 and 宋体, 黑体 10.5 pt for whatever names no font, and Qt's own texts
// (the buttons of its boxes and dialogs) in Simplified Chinese, "确定" for OK, where the
// translation is installed, with the few the file dialog shows that it lacks (from the program's
// own resources, where the program links them), and Chinese as the default locale.
void setUpLook(QApplication& application);

}  // namespace kelvora::ui
