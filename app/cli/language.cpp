// SPDX-License-Identifier: MIT
#include "app/cli/language.h"

#include <atomic>

#include "app/cli/catalogue.h"
#include "common/phrase.h"

namespace kelvora::cli {
namespace {

std::atomic<Language> g_spoken{Language::Chinese};

// The language of a locale name: "en_GB.UTF-8", "zh_CN", "C"; nothing for a language without a
// catalogue.
std::optional<Language> languageOfLocale(std::string_view name) {
    const std::string_view language = name.substr(0, name.find_first_of("_.@"));
    if (language == "en") return Language::English;
    if (language == "zh") return Language::Chinese;
    return std::nullopt;
}

}  // namespace

std::optional<Language> languageNamed(std::string_view word) {
    if (word == "en") return Language::English;
    if (word == "zh") return Language::Chinese;
    return std::nullopt;
}

Language localeLanguage(Environment environment) {
    // LANGUAGE lists languages in order of preference; Qt takes the first it has a catalogue for.
    const char* list = environment("LANGUAGE");
    for (std::string_view rest = list ? list : ""; !rest.empty();) {
        const std::size_t colon = rest.find(':');
        if (const auto language = languageOfLocale(rest.substr(0, colon))) return *language;
        rest.remove_prefix(colon == std::string_view::npos ? rest.size() : colon + 1);
    }
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = environment(name);
        if (value && *value) return languageOfLocale(value).value_or(Language::Chinese);
    }
    return Language::Chinese;
}

void speak(Language language) {
    g_spoken.store(language);
    setTranslator(language == Language::English ? &englishText : nullptr);
}

Language spokenLanguage() { return g_spoken.load(); }

}  // namespace kelvora::cli
