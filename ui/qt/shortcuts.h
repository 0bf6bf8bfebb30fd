// SPDX-License-Identifier: MIT
#pragma once

#include <QKeyCombination>

namespace kelvora::ui {

// The engineer's window opens with Ctrl+E from the main window and the floating window alike.
inline constexpr QKeyCombination kEngineerShortcut(Qt::ControlModifier, Qt::Key_E);

}  // namespace kelvora::ui
