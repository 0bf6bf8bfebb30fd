// SPDX-License-Identifier: MIT
#pragma once

class QApplication;

namespace kelvora {

// The look every window shares and the program's icon. Called once, after the QApplication
// exists.
void setUpApplication(QApplication& application);

}  // namespace kelvora
