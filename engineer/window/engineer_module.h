// SPDX-License-Identifier: MIT
#pragma once

class QWidget;

// The engineer's window is a module of its own, loaded the first time it is asked for: it
// brings Qt Charts, whose loading the main window's start-up does not pay. The module gives
// one function under this name.
namespace kelvora::engineer {

inline constexpr const char* kCreateWindowSymbol = "kelvoraCreateEngineerWindow";

// The window as a child window of `parent`, opening on the thermocouple type `thermocouple`.
using CreateWindow = QWidget* (*)(QWidget* parent, const char* thermocouple);

}  // namespace kelvora::engineer
