// SPDX-License-Identifier: MIT
#pragma once

#include "ui/qt/language.h"

class QApplication;

namespace kelvora {

// The look every window shares, the windows' language and the program's icon. Called once,
// after the QApplication exists.
void setUpApplication(QApplication& application, ui::Language language);

}  // namespace kelvora
