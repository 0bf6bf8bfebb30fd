// SPDX-License-Identifier: MIT
#include "ui/qt/look.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include "ui/qt/fonts.h"

namespace kelvora::ui {
namespace {

void installTranslation(QApplication& application, const QString& name, const QString& folder) {
    auto* translator = new QTranslator(&application);
    if (translator->load(name, folder))
        QApplication::installTranslator(translator);
    else
        delete translator;
}

}  // namespace

void setUpLook(QApplication& application) {
    QApplication::setStyle(QStringLiteral("Fusion"));
    installFontSubstitutions();
    // Boxes, dialogs and tooltips in 黑体 too, the size of the windows' small captions: one
    // face fewer to look up at start-up.
    QApplication::setFont(font({Face::Heiti, 10.5}));
    // Whatever Qt words by the locale, a file's kind among them, in Chinese as the windows are.
    QLocale::setDefault(QLocale(QLocale::Chinese, QLocale::China));
    installTranslation(application, QStringLiteral("qtbase_zh_CN"),
                       QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    // What that catalogue lacks, compiled into the program.
    installTranslation(application, QStringLiteral("qt_extra_zh_CN"),
                       QStringLiteral(":/translations"));
}

}  // namespace kelvora::ui
