// SPDX-License-Identifier: MIT
#pragma once

#include <optional>
#include <string_view>

// The language kelvora-cli's messages are in: --lang, else the locale as QLocale::system()
// reads it, so that the command line speaks as the windows do. Chinese, the program's own, is
// for every language without a catalogue, and for C and POSIX.
namespace kelvora::cli {

enum class Language { Chinese, English };

// "zh" or "en", as --lang takes them; nothing for any other word.
std::optional<Language> languageNamed(std::string_view word);

// The value of an environment variable, nullptr when it is not set.
using Environment = const char* (*)(const char* name);

// The locale's language: the first of LANGUAGE's list with a catalogue or Chinese, then the
// first of LC_ALL, LC_MESSAGES and LANG that is set.
Language localeLanguage(Environment environment);

// Installs the translator of `language` for every text said from here on.
void speak(Language language);
// The language installed last; Chinese before any.
Language spokenLanguage();

}  // namespace kelvora::cli
