// SPDX-License-Identifier: MIT
#include "app/cli/printable.h"

#include <gtest/gtest.h>

namespace kelvora::cli {
namespace {

TEST(Printable, escapes_what_could_act_on_a_terminal_or_hide_and_keeps_the_rest) {
    struct Case {
        const char* text;
        const char* shown;
    };
    const Case cases[] = {
        {"Pt100 K型热电偶分度表 ℃ Ω °F −270…1372", "Pt100 K型热电偶分度表 ℃ Ω °F −270…1372"},
        {"超出Pt100　-200℃", "超出Pt100　-200℃"},  // U+3000, the texts' own blank
        {"a\tb\nc\x7F", "a\\x09b\\x0Ac\\x7F"},
        {"\x1B[2J", "\\x1B[2J"},
        {"\xC2\x9B"
         "1m",
         "\\xC2\\x9B1m"},                              // C1: CSI
        {"caf\xE9", "caf\\xE9"},                       // Latin-1, no UTF-8
        {"\xE0\x80\xAF", "\\xE0\\x80\\xAF"},           // overlong
        {"\xED\xA0\x80", "\\xED\\xA0\\x80"},           // a surrogate
        {"\xF4\x90\x80\x80", "\\xF4\\x90\\x80\\x80"},  // beyond U+10FFFF
        {"abc\xE2\x80", "abc\\xE2\\x80"},              // cut short
        {"\xE2\x80\xAE"
         "fdp.exe",
         "\\u202Efdp.exe"},  // right-to-left override
        {"a\xE2\x80\x8B"
         "b\xE2\x81\xA6"
         "c",
         "a\\u200Bb\\u2066c"},
        {"\xEF\xBB\xBFx\xC2\xADy", "\\uFEFFx\\u00ADy"},
        {"\xE2\x80\xA8", "\\u2028"},
        {"\xF3\xA0\x80\x81", "\\U000E0001"},  // a tag character
        {"C:\\x41", "C:\\\\x41"},             // so that the escapes read back
    };
    for (const Case& c : cases) EXPECT_EQ(printable(c.text), c.shown) << c.shown;
    EXPECT_EQ(inQuotes("a\x1B"), "'a\\x1B'");
}

}  // namespace
}  // namespace kelvora::cli
