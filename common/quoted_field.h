// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <string_view>

namespace kelvora {

// `text` as one field of a delimited record (CSV, or TSV for a spreadsheet's clipboard), as
// RFC 4180 quotes it: between quotes, each quote doubled, when it holds the delimiter, a quote
// or a line break; as it is otherwise.
std::string quotedField(std::string_view text, char delimiter);

}  // namespace kelvora
