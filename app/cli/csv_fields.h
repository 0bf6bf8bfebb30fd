// SPDX-License-Identifier: MIT
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The fields of one CSV or TSV record as RFC 4180 quotes them: a field that starts with a
// quote runs to the next single quote, a doubled quote inside stands for one, and delimiters
// and line breaks inside belong to it. (A field is quoted so by quotedField, common/.)
namespace kelvora::cli {

// Every field of `record`, unquoted; a record holds at least one, empty, field.
std::vector<std::string> csvFields(std::string_view record, char delimiter);

// Field `index` (from 0) of `record`, unquoted; nothing when the record has fewer. A plain
// field is a part of `record`; a quoted one is unquoted into `unquoted`.
std::optional<std::string_view> csvField(std::string_view record, char delimiter, std::size_t index,
                                         std::string& unquoted);

// Whichever of comma, tab and semicolon delimits most fields of `record` (a comma when none
// does, or on a tie with it; then a tab).
char likelyDelimiter(std::string_view record);

}  // namespace kelvora::cli
