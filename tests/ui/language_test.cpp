// SPDX-License-Identifier: MIT
// The windows' language: --lang before the choice saved in the engineer's window before the
// locale, English only for an English locale, and the saved choice as the settings file keeps it.
#include "ui/qt/language.h"

#include <gtest/gtest.h>

#include <QLocale>
#include <optional>

#include "ui/qt/settings_file.h"

namespace kelvora::ui {
namespace {

// Checks the choice of language as tables of inputs and results, then the two-letter codes, then
// the round trip through a settings file. In the tables std::nullopt means that a source says
// nothing, which passes the decision to the next one. The last test alone uses stored settings and
// expects none to be there when it starts.
constexpr auto zh = Language::Chinese;
constexpr auto en = Language::English;

TEST(Language, the_option_wins_then_the_saved_choice_then_the_locale) {
    struct Case {
        std::optional<Language> option, saved;
        const char* locale;
        Language chosen;
    };
    // The lower sources disagree with the expected result wherever they can, so a wrong order
    // shows. In the fourth row the saved English wins although the "C" locale alone would give
    // Chinese.
    const Case cases[] = {
        {zh, en, "en_US", zh},
        {en, zh, "zh_CN", en},
        {std::nullopt, zh, "en_US", zh},
        {std::nullopt, en, "C", en},
        {std::nullopt, std::nullopt, "en_US", en},
        {std::nullopt, std::nullopt, "zh_CN", zh},
    };
    for (const Case& c : cases)
        EXPECT_EQ(chosenLanguage(c.option, c.saved, QLocale(QString::fromLatin1(c.locale))),
                  c.chosen)
            << c.locale;
}

TEST(Language, only_an_english_locale_gives_english_and_every_other_chinese) {
    struct Case {
        const char* locale;
        Language chosen;
    };
    // "C" and "POSIX" are not English to this rule, even though programs commonly speak English
    // under them.
    const Case cases[] = {
        {"en_US", en}, {"en_GB", en}, {"en", en},      {"zh_CN", zh}, {"zh_TW", zh},
        {"C", zh},     {"POSIX", zh}, {"C.UTF-8", zh}, {"de_DE", zh}, {"ja_JP", zh},
    };
    for (const Case& c : cases)
        EXPECT_EQ(
            chosenLanguage(std::nullopt, std::nullopt, QLocale(QString::fromLatin1(c.locale))),
            c.chosen)
            << c.locale;
}

TEST(Language, only_zh_and_en_name_a_language) {
    EXPECT_EQ(languageNamed("zh"), zh);
    EXPECT_EQ(languageNamed("en"), en);
    // The match is exact: no other case, no region suffix, no trailing space, and the empty string
    // names nothing.
    for (const char* other : {"", "EN", "zh_CN", "fr", "en "})
        EXPECT_EQ(languageNamed(other), std::nullopt) << '"' << other << '"';
    EXPECT_EQ(languageCode(zh), QStringLiteral("zh"));
    EXPECT_EQ(languageCode(en), QStringLiteral("en"));
}

TEST(Language, the_saved_choice_is_read_back_and_a_value_that_names_none_is_no_choice) {
    SettingsFile settings(QStringLiteral("kelvora-test"), QStringLiteral("language"));
    EXPECT_EQ(savedLanguage(settings), std::nullopt);
    saveLanguage(settings, en);
    EXPECT_EQ(settings.value(QStringLiteral("language")).toString(), QStringLiteral("en"));
    EXPECT_EQ(savedLanguage(settings), en);
    saveLanguage(settings, zh);
    EXPECT_EQ(savedLanguage(settings), zh);
    // An unknown value reads the same as no value, so the choice falls through to the locale.
    settings.setValue(QStringLiteral("language"), QStringLiteral("klingon"));
    EXPECT_EQ(savedLanguage(settings), std::nullopt);
}

}  // namespace
}  // namespace kelvora::ui
