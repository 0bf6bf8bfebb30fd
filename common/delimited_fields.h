// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

// The fields of one delimited record (CSV, a spreadsheet's TSV, a logger's export) as RFC 4180
// quotes them: a quote opens a quoted field only at the field's start; inside one, a doubled
// quote stands for a quote, a single one closes it, and delimiters and line breaks belong to
// it. Text after a closing quote stays the field's; a quote inside a plain field is a quote.
// (quotedField quotes a field so.)
namespace kelvora {

// Excel's "CSV UTF-8" and many editors begin a file with it; it is no part of the first field.
inline constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
std::string_view withoutByteOrderMark(std::string_view text);

// Where a character leaves the quoting of the field it is read in, and what it is to the field,
// so that a reader that sees a record in pieces keeps the same rules.
enum class FieldState { Start, Plain, Quoted, QuoteInQuoted };
enum class FieldCharacter { Text, Quote, Delimiter };
struct FieldStep {
    FieldState state;
    FieldCharacter character;
};
FieldStep nextFieldStep(FieldState state, char c, bool delimits);

// Each field of `record` as it stands in it, quotes and all, handed to `take` until it returns
// false. `delimiterAt(rest)` is the length of the delimiter that begins `rest`, 0 when none
// does; a record holds at least one, empty, field.
template <typename DelimiterAt, typename Take>
void forEachRawField(std::string_view record, DelimiterAt&& delimiterAt, Take&& take) {
    FieldState state = FieldState::Start;
    std::size_t start = 0;
    for (std::size_t i = 0; i < record.size();) {
        const std::size_t width = state == FieldState::Quoted ? 0 : delimiterAt(record.substr(i));
        const FieldStep step = nextFieldStep(state, record[i], width > 0);
        state = step.state;
        if (step.character != FieldCharacter::Delimiter) {
            ++i;
            continue;
        }
        if (!take(record.substr(start, i - start))) return;
        i += width;
        start = i;
    }
    take(record.substr(start));
}

// A delimiterAt of one character.
struct OneCharacter {
    char delimiter;
    std::size_t operator()(std::string_view rest) const { return rest.front() == delimiter; }
};

// What a field as it stands in its record holds: without its quotes, each doubled quote as one.
std::string unquotedField(std::string_view raw);

// Every field of `record`, unquoted.
std::vector<std::string> delimitedFields(std::string_view record, char delimiter);

}  // namespace kelvora
