#include "ui/qt/fonts.h"

#include <QString>

namespace kelvora::ui {
namespace {

const QString kHeiti = QStringLiteral("黑体");
const QString kSongti = QStringLiteral("宋体");

QFont font(const QString& family, double points, bool bold) {
    QFont f(family);
    f.setPointSizeF(points);
    f.setBold(bold);
    return f;
}

}  // namespace

void installFontSubstitutions() {
    QFont::insertSubstitution(kHeiti, QStringLiteral("Noto Sans CJK SC"));
    QFont::insertSubstitution(kSongti, QStringLiteral("Noto Serif CJK SC"));
}

QFont heiti(double points, bool bold) { return font(kHeiti, points, bold); }
QFont songti(double points, bool bold) { return font(kSongti, points, bold); }

}  // namespace kelvora::ui
