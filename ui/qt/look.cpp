// SPDX-License-Identifier: MIT
#include "ui/qt/look.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QTranslator>

#include "ui/qt/fonts.h"

namespace kelvora::ui {

void setUpLook(QApplication& application) {
    QApplication::setStyle(QStringLiteral("Fusion"));
    installFontSubstitutions();
    // Boxes, dialogs and tooltips in 黑体 too, the size of the windows' small captions: one
    // face fewer to look up at start-up.
    QApplication::setFont(font({Face::Heiti, 10.5}));
    auto* translator = new QTranslator(&application);
    if (translator->load(QStringLiteral("qtbase_zh_CN"),
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(translator);
    else
        delete translator;
}

}  // namespace kelvora::ui
