// SPDX-License-Identifier: MIT
#pragma once

#include <QString>
#include <optional>
#include <string_view>

class QApplication;
class QLocale;

namespace kelvora::ui {

class SettingsFile;

// The windows' languages: Chinese, as they were drawn up, and English from its catalogue.
enum class Language { Chinese, English };

// "zh" and "en", as --lang takes them and the settings keep them; nothing for another code.
std::optional<Language> languageNamed(std::string_view code);
QString languageCode(Language language);

// --lang wins, then the choice the engineer's window saved, then the system's locale: English
// for an English locale, Chinese for every other (C and POSIX too), as no other has a catalogue.
Language chosenLanguage(std::optional<Language> option, std::optional<Language> saved,
                        const QLocale& system);

// The choice saved in the engineer's window's settings; it takes effect at the next start.
std::optional<Language> savedLanguage(const SettingsFile& settings);
void saveLanguage(SettingsFile& settings, Language language);

// A resource in the windows' language: "notes_en.txt" for "notes.txt" where the windows are in
// English and the resources hold it; `resource` itself otherwise. For the texts too long for a
// catalogue and the pictures that write a word.
QString inLanguage(const QString& resource);

// Qt's catalogues for `language` installed into the application, and with them the translator
// that the levels below the windows say their phrases through.
void installLanguage(QApplication& application, Language language);

}  // namespace kelvora::ui
