#pragma once

#include <QFont>

namespace kelvora::ui {

// "黑体" and "宋体" are Windows families: they resolve to Noto Sans CJK SC and Noto Serif CJK SC.
void installFontSubstitutions();

enum class Face { Heiti, Songti };

// A control's font as its window's table names it.
struct FontSpec {
    Face face;
    double points;
    bool bold = false;
    bool underline = false;
    bool italic = false;
};

QFont font(const FontSpec& spec);

}  // namespace kelvora::ui
