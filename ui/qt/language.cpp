// SPDX-License-Identifier: MIT
#include "ui/qt/language.h"

#include <QApplication>
#include <QFile>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include "ui/qt/said.h"
#include "ui/qt/settings_file.h"

namespace kelvora::ui {
namespace {

// Decides which language the windows speak, keeps that choice in the settings, and sets up locale
// and catalogues for it. The default QLocale carries the choice from then on: inLanguage() reads
// it rather than taking a Language, so installLanguage() has to run first.
const QString kLanguageKey = QStringLiteral("language");

void installTranslation(QApplication& application, const QString& name, const QString& folder) {
    // Installing does not hand over ownership, so the application is made the parent. A catalogue
    // that fails to load is dropped quietly and its texts stay untranslated.
    auto* translator = new QTranslator(&application);
    if (translator->load(name, folder))
        QApplication::installTranslator(translator);
    else
        delete translator;
}

}  // namespace

std::optional<Language> languageNamed(std::string_view code) {
    if (code == "zh") return Language::Chinese;
    if (code == "en") return Language::English;
    return std::nullopt;
}

QString languageCode(Language language) {
    return language == Language::English ? QStringLiteral("en") : QStringLiteral("zh");
}

Language chosenLanguage(std::optional<Language> option, std::optional<Language> saved,
                        const QLocale& system) {
    if (option) return *option;
    if (saved) return *saved;
    return system.language() == QLocale::English ? Language::English : Language::Chinese;
}

std::optional<Language> savedLanguage(const SettingsFile& settings) {
    // A missing key reads as an empty string, which names no language, so chosenLanguage() goes on
    // to the system's locale.
    return languageNamed(settings.value(kLanguageKey).toString().toStdString());
}

void saveLanguage(SettingsFile& settings, Language language) {
    settings.setValue(kLanguageKey, languageCode(language));
}

QString inLanguage(const QString& resource) {
    if (QLocale().language() != QLocale::English) return resource;
    const qsizetype dot = resource.lastIndexOf(u'.');
    // The suffix goes before the last dot: "a.b.txt" becomes "a.b_en.txt".
    const QString english = resource.left(dot) + QStringLiteral("_en") + resource.mid(dot);
    return QFile::exists(english) ? english : resource;
}

void installLanguage(QApplication& application, Language language) {
    // Whatever Qt words by the locale, a file's kind among them, in the windows' language.
    if (language == Language::English) {
        // Reaches only QLocale objects made by default construction afterwards.
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        installTranslation(application, QStringLiteral("kelvora_en"),
                           QStringLiteral(":/translations"));
    } else {
        QLocale::setDefault(QLocale(QLocale::Chinese, QLocale::China));
        // Qt's own buttons, "确定" for OK, and what its catalogue lacks, compiled in.
        installTranslation(application, QStringLiteral("qtbase_zh_CN"),
                           QLibraryInfo::path(QLibraryInfo::TranslationsPath));
        // Qt searches the translator installed last first, so an entry here wins over the same one
        // in qtbase_zh_CN.
        installTranslation(application, QStringLiteral("qt_extra_zh_CN"),
                           QStringLiteral(":/translations"));
    }
    setTranslator(saidWithQt);
}

}  // namespace kelvora::ui
