// SPDX-License-Identifier: MIT
#include "app/cli/printable.h"

#include <array>
#include <cstdint>
#include <cstdio>

#include "common/utf8.h"

namespace kelvora::cli {
namespace {

// Code points that are invisible or reorder the text around them: a name holding one may look
// like another name, or turn the rest of a message round (U+202E). Unicode's default-ignorable
// code points and bidirectional controls, with the line and paragraph separators.
struct CodePointRange {
    char32_t first;
    char32_t last;
};
// clang-format off
constexpr std::array<CodePointRange, 17> kHidden{{
    {0x00AD, 0x00AD}, {0x034F, 0x034F}, {0x061C, 0x061C}, {0x115F, 0x1160}, {0x17B4, 0x17B5},
    {0x180B, 0x180F}, {0x200B, 0x200F}, {0x2028, 0x202E}, {0x2060, 0x206F}, {0x3164, 0x3164},
    {0xFE00, 0xFE0F}, {0xFEFF, 0xFEFF}, {0xFFA0, 0xFFA0}, {0xFFF0, 0xFFFB}, {0x1BCA0, 0x1BCA3},
    {0x1D173, 0x1D17A}, {0xE0000, 0xE0FFF},
}};
// clang-format on

bool hidden(char32_t c) {
    for (const CodePointRange& range : kHidden)
        if (c >= range.first && c <= range.last) return true;
    return false;
}

void append(std::string& out, const char* format, unsigned value) {
    char text[16];
    std::snprintf(text, sizeof text, format, value);
    out += text;
}

}  // namespace

std::string printable(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    while (!text.empty()) {
        char32_t c = 0;
        const std::size_t length = utf8SequenceAt(text, c);
        if (length == 0) {  // a byte that is no UTF-8, alone
            append(out, "\\x%02X", static_cast<unsigned char>(text[0]));
            text.remove_prefix(1);
            continue;
        }
        if (c < 0x20 || (c >= 0x7F && c < 0xA0)) {  // C0, DEL and C1 controls, byte by byte
            for (std::size_t i = 0; i < length; ++i)
                append(out, "\\x%02X", static_cast<unsigned char>(text[i]));
        } else if (c == '\\')
            out += "\\\\";
        else if (hidden(c))
            append(out, c > 0xFFFF ? "\\U%08X" : "\\u%04X", unsigned(c));
        else
            out.append(text.substr(0, length));
        text.remove_prefix(length);
    }
    return out;
}

std::string inQuotes(std::string_view text) {
    std::string out(1, '\'');
    out.append(printable(text)).push_back('\'');
    return out;
}

}  // namespace kelvora::cli
