// SPDX-License-Identifier: MIT
#pragma once

#include <string>

class QWidget;

namespace kelvora::engineer {

// The engineer's window from its module, which is loaded on the first call and stays loaded;
// no window, and why, when the module cannot be loaded.
struct LoadedWindow {
    QWidget* window = nullptr;
    std::string problem;  // for a box titled kWindowTitle
};
LoadedWindow createEngineerWindow(QWidget* parent, const std::string& thermocouple);

}  // namespace kelvora::engineer
