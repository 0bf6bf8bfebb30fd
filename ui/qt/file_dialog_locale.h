// SPDX-License-Identifier: MIT
#pragma once

class QFileDialog;

namespace kelvora::ui {

// Shows `dialog`'s file sizes and dates in the program's locale (QLocale(), Chinese) rather than
// the system's, which Qt's file model takes for them: "2026/12/25 20:55", "120 字节".
void showInProgramLocale(QFileDialog& dialog);

}  // namespace kelvora::ui
