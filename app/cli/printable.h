// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <string_view>

namespace kelvora::cli {

// `text` as it may go to a terminal, on standard output or in a message: control characters
// (C0, DEL, C1) and bytes that are not UTF-8 become \xHH, invisible and bidirectional
// characters (U+200B, U+202E …) \uHHHH, and a backslash \\, so that the text reads back
// unambiguously; everything else stays as it is.
std::string printable(std::string_view text);

// printable(text) between single quotes, as messages quote what was given.
std::string inQuotes(std::string_view text);

}  // namespace kelvora::cli
