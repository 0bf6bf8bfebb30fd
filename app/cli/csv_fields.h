// SPDX-License-Identifier: MIT
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The fields of one CSV or TSV record, by the quoting rules of common/delimited_fields.
namespace kelvora::cli {

// Field `index` (from 0) of `record`, unquoted; nothing when the record has fewer. A plain
// field is a part of `record`; a quoted one is unquoted into `unquoted`.
std::optional<std::string_view> csvField(std::string_view record, char delimiter, std::size_t index,
                                         std::string& unquoted);

// The fields as one record ending in a line feed, each quoted where it needs to be.
std::string csvRecord(const std::vector<std::string>& fields, char delimiter);

// Whichever of comma, tab and semicolon delimits most fields of `record` (a comma when none
// does, or on a tie with it; then a tab).
char likelyDelimiter(std::string_view record);

}  // namespace kelvora::cli
