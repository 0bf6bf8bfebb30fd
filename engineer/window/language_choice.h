// SPDX-License-Identifier: MIT
#pragma once

#include <functional>

#include "ui/qt/language.h"

class QWidget;

namespace kelvora::ui {
class SettingsFile;
}

namespace kelvora::engineer {

// 界面语言: the windows' language as picked here, saved in `settings`; the program reads it at
// its next start, after --lang and before the locale. It shows the saved choice, or the
// language the windows are in. `chosen` runs after each pick.
QWidget* createLanguageChoice(QWidget* parent, ui::SettingsFile& settings,
                              std::function<void()> chosen);

}  // namespace kelvora::engineer
