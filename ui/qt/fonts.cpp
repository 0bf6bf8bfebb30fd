// SPDX-License-Identifier: MIT
#include "ui/qt/fonts.h"

#include <QFontMetrics>
#include <QString>
#include <algorithm>

namespace kelvora::ui {
namespace {

const QString kHeiti = QStringLiteral("黑体");
const QString kSongti = QStringLiteral("宋体");

}  // namespace

void installFontSubstitutions() {
    QFont::insertSubstitution(kHeiti, QStringLiteral("Noto Sans CJK SC"));
    QFont::insertSubstitution(kSongti, QStringLiteral("Noto Serif CJK SC"));
}

QFont font(const FontSpec& spec) {
    QFont f(spec.face == Face::Heiti ? kHeiti : kSongti);
    f.setPointSizeF(spec.points);
    f.setBold(spec.bold);
    f.setUnderline(spec.underline);
    f.setItalic(spec.italic);
    return f;
}

QFont fitFont(QFont font, const QStringList& texts, int width) {
    constexpr double kSmallest = 5;
    const auto widest = [&texts](const QFont& f) {
        const QFontMetrics metrics(f);
        int most = 0;
        for (const QString& text : texts) most = std::max(most, metrics.horizontalAdvance(text));
        return most;
    };
    // Tries 10.5, 10.25, 10 and so on. At 5 points it stops even if a text is still too wide, so
    // callers may get an overflow; an empty list changes nothing.
    while (font.pointSizeF() > kSmallest && widest(font) > width)
        font.setPointSizeF(font.pointSizeF() - 0.25);
    return font;
}

}  // namespace kelvora::ui
