// SPDX-License-Identifier: MIT
#include "common/utf8.h"

#include <array>

namespace kelvora {

// Decodes one sequence: the lead byte gives the length, the bytes after it are checked, and only
// then are the payload bits joined. validUtf8 walks a whole text with it. c is written on success
// alone, so a caller must test the length first.
std::size_t utf8SequenceAt(std::string_view text, char32_t& c) {
    if (text.empty()) return 0;
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(0);
    // 0xC0 and 0xC1 could start only overlong forms, and 0xF5 upward lies beyond U+10FFFF.
    const std::size_t length = lead < 0x80                   ? 1
                               : lead >= 0xC2 && lead < 0xE0 ? 2
                               : lead >= 0xE0 && lead < 0xF0 ? 3
                               : lead >= 0xF0 && lead < 0xF5 ? 4
                                                             : 0;
    if (length == 0 || length > text.size()) return 0;
    for (std::size_t i = 1; i < length; ++i)
        if ((byte(i) & 0xC0) != 0x80) return 0;
    // Overlong three- and four-byte forms, surrogates and code points beyond U+10FFFF.
    if ((lead == 0xE0 && byte(1) < 0xA0) || (lead == 0xED && byte(1) >= 0xA0) ||
        (lead == 0xF0 && byte(1) < 0x90) || (lead == 0xF4 && byte(1) >= 0x90))
        return 0;
    constexpr std::array<unsigned, 5> kLeadBits{0, 0x7F, 0x1F, 0x0F, 0x07};
    c = lead & kLeadBits[length];
    // E2 82 AC gives 0x02, then 0x82, then 0x20AC.
    for (std::size_t i = 1; i < length; ++i) c = (c << 6) | (byte(i) & 0x3F);
    return length;
}

std::string validUtf8(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    while (!text.empty()) {
        char32_t c = 0;
        const std::size_t length = utf8SequenceAt(text, c);
        out.append(length == 0 ? std::string_view("\uFFFD") : text.substr(0, length));
        // Skipping a single byte keeps a valid character right behind a bad one: FF 41 gives
        // U+FFFD and A.
        text.remove_prefix(length == 0 ? 1 : length);
    }
    return out;
}

}  // namespace kelvora
