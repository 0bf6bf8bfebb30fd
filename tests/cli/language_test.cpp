// SPDX-License-Identifier: MIT
#include "app/cli/language.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include "tests/cli/run_cli.h"
#include "tests/support/environment.h"

namespace kelvora::cli {
namespace {

// An environment holding only `variables`.
const std::map<std::string, std::string>* g_variables = nullptr;
// Takes only a name, as std::getenv does, so the map reaches it through g_variables, which must be
// set before the call. A missing name gives null, and the pointer for a name that is there belongs
// to the map.
const char* fakeEnvironment(const char* name) {
    const auto found = g_variables->find(name);
    return found == g_variables->end() ? nullptr : found->second.c_str();
}

// g_variables keeps pointing at the caller's map after the return, so each lookup must go through
// here to set it afresh; the cases below own their maps for the whole loop.
Language languageOf(const std::map<std::string, std::string>& variables) {
    g_variables = &variables;
    return localeLanguage(&fakeEnvironment);
}

TEST(CliLanguage,
     the_locale_is_read_in_qts_order_and_chinese_is_for_every_language_without_english) {
    using enum Language;
    struct Case {
        std::map<std::string, std::string> variables;
        Language language;
    };
    // Rows with two variables show which one wins: LANGUAGE over LC_ALL, LC_ALL over LC_MESSAGES,
    // LC_MESSAGES over LANG. LANGUAGE is a list: fr:de:en_GB reaches its English entry and beats a
    // Chinese LANG, while fr:de settles nothing and LANG=en_US.UTF-8 decides. The code must be en
    // itself, bare or before a region, so "english" counts as another language and gives Chinese.
    const Case cases[] = {
        {{}, Chinese},
        {{{"LANG", "C"}}, Chinese},
        {{{"LANG", "C.UTF-8"}}, Chinese},
        {{{"LANG", "POSIX"}}, Chinese},
        {{{"LANG", "zh_CN.UTF-8"}}, Chinese},
        {{{"LANG", "de_DE.UTF-8"}}, Chinese},
        {{{"LANG", "en_US.UTF-8"}}, English},
        {{{"LANG", "en"}}, English},
        {{{"LANG", "en_GB@euro"}}, English},
        {{{"LANG", "english"}}, Chinese},
        {{{"LC_MESSAGES", "en_US.UTF-8"}, {"LANG", "zh_CN.UTF-8"}}, English},
        {{{"LC_ALL", "zh_CN.UTF-8"}, {"LC_MESSAGES", "en_US.UTF-8"}}, Chinese},
        {{{"LC_ALL", ""}, {"LANG", "en_US.UTF-8"}}, English},
        {{{"LANGUAGE", "en"}, {"LC_ALL", "zh_CN.UTF-8"}}, English},
        {{{"LANGUAGE", "zh_CN"}, {"LANG", "en_US.UTF-8"}}, Chinese},
        {{{"LANGUAGE", "fr:de:en_GB"}, {"LANG", "zh_CN.UTF-8"}}, English},
        {{{"LANGUAGE", "fr:de"}, {"LANG", "en_US.UTF-8"}}, English},
        {{{"LANGUAGE", ""}, {"LANG", "en_US.UTF-8"}}, English},
    };
    for (const Case& c : cases) {
        std::string shown;
        for (const auto& [name, value] : c.variables) shown += name + "=" + value + " ";
        EXPECT_EQ(languageOf(c.variables), c.language) << shown;
    }
}

// The process's own environment, set for one test and put back after it.
class CliLanguageInLocale : public ::testing::Test {
protected:
    // The four variables are cleared so that the machine's own locale cannot pick the language of
    // a run.
    void SetUp() override {
        for (const char* name : kNames) {
            const char* value = std::getenv(name);
            // Copied into a string before the variable is unset, as the pointer from std::getenv
            // may not survive a change to the environment.
            if (value) m_saved[name] = value;
            test::unsetVariable(name);
        }
    }
    void TearDown() override {
        for (const char* name : kNames) {
            const auto saved = m_saved.find(name);
            // Not saved means it was not set before the test, so it is unset again, whatever the
            // test gave it.
            if (saved == m_saved.end())
                test::unsetVariable(name);
            else
                test::setVariable(name, saved->second.c_str());
        }
    }

private:
    // SetUp and TearDown both walk this list, so a variable a test sets must be in it or it stays
    // set for the tests that follow.
    static constexpr const char* kNames[] = {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"};
    std::map<std::string, std::string> m_saved;
};

// 900 °C is above Pt100's 850 °C, so the run fails with one message, and the two lines below are
// that message in each language.
const std::vector<std::string> kOutOfRange{"convert", "Pt100", "--temp", "900"};
const std::string kChineseLine = "kelvora-cli: 超出范围: 超出Pt100　-200℃～850℃　的范围！\n";
const std::string kEnglishLine =
    "kelvora-cli: Out of range: Outside the range of Pt100, -200℃～850℃!\n";

Result withLanguage(const char* word, std::vector<std::string> args) {
    args.insert(args.begin(), {"--lang", word});
    return runCli(std::move(args));
}

TEST_F(CliLanguageInLocale, lang_wins_over_the_locale_which_wins_over_chinese) {
    EXPECT_EQ(runCli(kOutOfRange).err, kChineseLine) << "no locale";
    test::setVariable("LANG", "C");
    EXPECT_EQ(runCli(kOutOfRange).err, kChineseLine);
    test::setVariable("LANG", "en_US.UTF-8");
    EXPECT_EQ(runCli(kOutOfRange).err, kEnglishLine);
    // LANG is still en_US.UTF-8 here, so only the option can have brought Chinese; the next pair
    // turns both round.
    EXPECT_EQ(withLanguage("zh", kOutOfRange).err, kChineseLine);
    test::setVariable("LANG", "zh_CN.UTF-8");
    EXPECT_EQ(withLanguage("en", kOutOfRange).err, kEnglishLine);
    std::vector<std::string> joined = kOutOfRange;
    joined.insert(joined.begin(), "--lang=en");
    EXPECT_EQ(runCli(joined).err, kEnglishLine) << "--lang=en as one word";
}

TEST_F(CliLanguageInLocale, a_language_without_a_catalogue_is_bad_usage) {
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{"--lang", "fr", "types"}, {"--lang"}, {"--lang="}}) {
        const Result r = runCli(args);
        EXPECT_EQ(r.code, kExitUsage) << args.back();
        EXPECT_EQ(r.out, "");
        // rfind with position 0 can match only at the start, so this is a prefix test and leaves
        // whatever follows the first line free.
        EXPECT_EQ(r.err.rfind("kelvora-cli: --lang takes zh|en\n", 0), 0u) << r.err;
    }
}

TEST_F(CliLanguageInLocale, the_help_is_in_the_chosen_language) {
    EXPECT_EQ(runCli({"--help"}).out.rfind("kelvora-cli：Kelvora 的命令行换算工具。", 0), 0u);
    EXPECT_EQ(withLanguage("en", {"--help"}).out.rfind("kelvora-cli: Kelvora's converter", 0), 0u);
    EXPECT_NE(runCli({"convert", "--help"}).out.find("\n用法：kelvora-cli convert TYPE"),
              std::string::npos);
    EXPECT_NE(withLanguage("en", {"convert", "--help"}).out.find("\nUsage: kelvora-cli convert"),
              std::string::npos);
}

// True when `text` holds a character of the CJK blocks: U+3400 to U+9FFF, in UTF-8 E3 90 80 to
// E9 BF BF.
bool holdsChinese(const std::string& text) {
    // Adding 2 to i, not taking 2 from size(), keeps a text shorter than two bytes from wrapping
    // round to a huge bound.
    for (std::size_t i = 0; i + 2 < text.size(); ++i) {
        const auto lead = static_cast<unsigned char>(text[i]);
        const auto next = static_cast<unsigned char>(text[i + 1]);
        // Lead byte E3 also begins U+3000 to U+33FF, so its second byte is checked: the
        // ideographic space, E3 80 80, does not count, and neither does ℃, E2 84 83. Leads E4 to
        // E9 need no second look. Continuation bytes run from 80 to BF and cannot be taken for a
        // lead.
        if ((lead == 0xE3 && next >= 0x90) || (lead > 0xE3 && lead <= 0xE9)) return true;
    }
    return false;
}

// The usage after an option's refused value: the command's syntax, in the parser's English in
// every language.
bool isUsage(const std::string& line) {
    return line.starts_with("usage: ") || line.starts_with("       kelvora-cli ") ||
           line.starts_with("Run 'kelvora-cli ");
}

// A sample of words, not a test for Latin letters, since a Chinese message may still hold type and
// option names such as Pt100. The space after the short words keeps "the " from matching "then".
bool holdsEnglishWord(const std::string& text) {
    for (const char* word : {"the ", "cannot", "warning", "line ", "is read", "outside", "not "})
        if (text.find(word) != std::string::npos) return true;
    return false;
}

// Each message is one language, whichever is chosen; the table file's name is the one thing
// the same in both (other programs look for it).
TEST_F(CliLanguageInLocale, every_message_about_a_value_or_a_file_is_in_one_language) {
    // A command added here must write something to standard error, because the loop asserts that
    // before it looks at the lines.
    const std::vector<std::vector<std::string>> commands{
        kOutOfRange,
        {"convert", "K", "--temp", "2000"},
        {"convert", "B", "--emf", "0.1"},
        {"convert", "E", "--emf", "-9"},
        {"convert", "Pt100", "--res", "0"},
        {"convert", "Pt100", "--res", "391"},
        {"convert", "K", "--temp", "1,5"},
        {"convert", "K", "--temp", "1,5", "--as-window"},
        {"convert", "K", "--temp", "3000", "--unit", "F", "--junction", "25"},
        {"convert", "K", "--temp", "20", "--junction", "2000"},
        {"convert", "K", "--emf", "60", "--exact"},
        {"convert", "B", "--emf", "0", "--exact"},
        {"table", "K", "E(t)", "0", "2", "1", "--dir", "/nonexistent/kelvora"},
        {"table", "K", "E(t)", "5", "1", "1", "--exact", "--out", "-"},
        {"table", "K", "E(t)", "0", "2000", "1", "--out", "-"},
        {"table", "Pt100", "R(t)", "0", "1", "0", "--out", "-"},
        {"table", "K", "E(t)", "0", "2x", "1", "--out", "-", "--format", "csv"},
        {"loop", "K", "0", "2000"},
        {"column", "K", "--temp", "1", "/nonexistent/kelvora.csv"},
    };
    for (const std::vector<std::string>& args : commands) {
        std::string shown;
        for (const std::string& arg : args) shown += arg + " ";
        const Result zh = withLanguage("zh", args);
        const Result en = withLanguage("en", args);
        ASSERT_FALSE(zh.err.empty()) << shown;
        EXPECT_EQ(zh.out, en.out) << shown << "the output is the same in every language";
        EXPECT_EQ(zh.code, en.code) << shown;
        for (std::string_view rest = zh.err; !rest.empty();) {
            const std::string line(rest.substr(0, rest.find('\n') + 1));
            rest.remove_prefix(line.size());
            if (isUsage(line)) continue;
            EXPECT_EQ(line.rfind("kelvora-cli: ", 0), 0u) << line;
            EXPECT_TRUE(holdsChinese(line)) << line;
            EXPECT_FALSE(holdsEnglishWord(line)) << line;
        }
        // The file's name holds Chinese characters, so it is cut from a copy of the text before
        // the lines are searched for any.
        std::string english = en.err;
        for (const char* name : {"K型热电偶分度表E(t).txt"}) {
            const std::size_t at = english.find(name);
            if (at != std::string::npos) english.erase(at, std::string_view(name).size());
        }
        for (std::string_view rest = english; !rest.empty();) {
            const std::string line(rest.substr(0, rest.find('\n') + 1));
            rest.remove_prefix(line.size());
            if (isUsage(line)) continue;
            EXPECT_EQ(line.rfind("kelvora-cli: ", 0), 0u) << line;
            EXPECT_FALSE(holdsChinese(line)) << line;
        }
    }
}

// What scripts read is the same in every language: values, CSV headers, the table files.
TEST_F(CliLanguageInLocale, standard_output_is_the_same_in_every_language) {
    // The first command includes 2000 °C, past the top of K's range, so what is printed for a
    // refused value is compared too.
    const std::vector<std::vector<std::string>> commands{
        {"convert", "K", "--temp", "100", "2000", "-5"},
        {"convert", "Cu100", "--res", "164.3", "--as-window"},
        {"table", "K", "E(t)", "0", "2", "1", "--out", "-"},
        {"table", "Pt100", "t(R)", "100", "102", "1", "--format", "csv", "--out", "-"},
        {"loop", "K", "0", "500", "--junction", "25"},
        {"types"},
    };
    for (const std::vector<std::string>& args : commands) {
        const Result zh = withLanguage("zh", args);
        const Result en = withLanguage("en", args);
        // Two empty outputs would also be equal, so there has to be some first.
        EXPECT_FALSE(zh.out.empty()) << args[0];
        EXPECT_EQ(zh.out, en.out) << args[0] << " " << args[1];
        EXPECT_EQ(runCli(args).out, zh.out) << "Chinese by default";
    }
}

}  // namespace
}  // namespace kelvora::cli
