#pragma once

#include <QFont>

namespace kelvora::ui {

// "黑体" and "宋体" are Windows families: they resolve to Noto Sans CJK SC and Noto Serif CJK SC.
void installFontSubstitutions();

QFont heiti(double points, bool bold = false);
QFont songti(double points, bool bold = false);

}  // namespace kelvora::ui
