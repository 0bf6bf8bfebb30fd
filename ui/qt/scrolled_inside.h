// SPDX-License-Identifier: MIT
#pragma once

class QScrollArea;
class QWidget;

namespace kelvora::ui {

// Puts the controls of a window too large for its screen into a scroll area that fills the
// window: each keeps its place, name and tab order on the area's inside, which is as large as
// the window would be. The window's own shortcuts and dialogs stay its children. Returns the
// area, a child of the window.
QScrollArea* scrollInside(QWidget& window);

}  // namespace kelvora::ui
