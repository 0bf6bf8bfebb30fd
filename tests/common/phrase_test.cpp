// SPDX-License-Identifier: MIT
#include "common/phrase.h"

#include <gtest/gtest.h>

#include <string_view>

namespace kelvora {
namespace {

// Checks that a phrase is looked up when it is said, not when it is made: the same constexpr title
// follows each change of translator. This translator knows one source in one context.
std::string english(const char* context, const char* source) {
    if (std::string_view(context) == "rtd" && std::string_view(source) == "超出范围")
        return "Out of range";
    return source;
}

TEST(PhraseTest, says_the_source_until_a_translator_is_installed_then_its_translation) {
    constexpr Phrase title = KELVORA_TR("rtd", "超出范围");
    EXPECT_EQ(translated(title), "超出范围");
    setTranslator(english);
    EXPECT_EQ(translated(title), "Out of range");
    EXPECT_EQ(translated(KELVORA_TR("thermocouple", "超出范围")), "超出范围");
    // Removed again so that later tests get source texts.
    setTranslator(nullptr);
    EXPECT_EQ(translated(title), "超出范围");
}

}  // namespace
}  // namespace kelvora
