// SPDX-License-Identifier: MIT
#pragma once

#include <QFont>
#include <QStringList>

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

// `font`, made smaller in quarter points where it must be, so that each of `texts` is at most
// `width` pixels wide.
QFont fitFont(QFont font, const QStringList& texts, int width);

}  // namespace kelvora::ui
