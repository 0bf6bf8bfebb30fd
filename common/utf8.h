// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace kelvora {

// The length of the well-formed UTF-8 sequence that starts `text` and its code point in `c`;
// 0 when it is none (an overlong form, a surrogate, beyond U+10FFFF, cut short).
std::size_t utf8SequenceAt(std::string_view text, char32_t& c);

// `text` with each byte that starts no UTF-8 sequence replaced by U+FFFD, as a file name is
// shown in a message.
std::string validUtf8(std::string_view text);

}  // namespace kelvora
