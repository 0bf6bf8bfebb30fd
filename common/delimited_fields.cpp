// SPDX-License-Identifier: MIT
#include "common/delimited_fields.h"

namespace kelvora {

// Splits a record into fields and strips their quoting with one state machine that steps through
// single characters. delimitedFields cuts raw slices first, then unquotedField walks each slice
// again through the same steps to drop its quotes.
std::string_view withoutByteOrderMark(std::string_view text) {
    if (text.starts_with(kByteOrderMark)) text.remove_prefix(kByteOrderMark.size());
    return text;
}

FieldStep nextFieldStep(FieldState state, char c, bool delimits) {
    using enum FieldState;
    using enum FieldCharacter;
    switch (state) {
        case Start:
            if (c == '"') return {Quoted, Quote};
            break;
        case Plain:
            break;
        case Quoted:
            return c == '"' ? FieldStep{QuoteInQuoted, Quote} : FieldStep{Quoted, Text};
        case QuoteInQuoted:
            if (c == '"') return {Quoted, Text};  // the second of a doubled quote
            break;
    }
    // Text after a closing quote turns the field Plain, so in "a"b" the last quote is text and the
    // field reads ab".
    return delimits ? FieldStep{Start, Delimiter} : FieldStep{Plain, Text};
}

std::string unquotedField(std::string_view raw) {
    std::string text;
    FieldState state = FieldState::Start;
    for (char c : raw) {
        // The slice was already cut at its delimiters, so none is reported here and a comma left
        // inside quotes stays text.
        const FieldStep step = nextFieldStep(state, c, false);
        state = step.state;
        if (step.character == FieldCharacter::Text) text.push_back(c);
    }
    return text;
}

std::vector<std::string> delimitedFields(std::string_view record, char delimiter) {
    std::vector<std::string> fields;
    forEachRawField(record, OneCharacter{delimiter}, [&fields](std::string_view raw) {
        fields.push_back(unquotedField(raw));
        return true;
    });
    return fields;
}

}  // namespace kelvora
