#include "ui/qt/fonts.h"

#include <QString>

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

}  // namespace kelvora::ui
