// SPDX-License-Identifier: MIT
#include "ui/qt/look.h"

#include <QApplication>

#include "ui/qt/fonts.h"

namespace kelvora::ui {

void setUpLook(QApplication& application, Language language) {
    QApplication::setStyle(QStringLiteral("Fusion"));
    installFontSubstitutions();
    // Boxes, dialogs and tooltips in 黑体 too, the size of the windows' small captions: one
    // face fewer to look up at start-up.
    QApplication::setFont(font({Face::Heiti, 10.5}));
    installLanguage(application, language);
}

}  // namespace kelvora::ui
