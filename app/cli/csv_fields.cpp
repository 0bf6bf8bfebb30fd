// SPDX-License-Identifier: MIT
#include "app/cli/csv_fields.h"

#include <array>

#include "common/delimited_fields.h"
#include "common/quoted_field.h"

namespace kelvora::cli {

// Picks one field out of a record, guesses the delimiter and writes records back. csvField
// searches directly when the record holds no quote and walks the raw fields otherwise. Its result
// points into `record` or `unquoted`, so it is valid only while that one lives unchanged.
std::optional<std::string_view> csvField(std::string_view record, char delimiter, std::size_t index,
                                         std::string& unquoted) {
    if (record.find('"') == std::string_view::npos) {  // no field is quoted: a plain search
        std::size_t start = 0;
        for (std::size_t i = 0; i < index; ++i) {
            // For field 1 of a,b,c the start moves from 0 to 2, the next comma is at 3, and the
            // result is b.
            start = record.find(delimiter, start);
            if (start == std::string_view::npos) return std::nullopt;
            ++start;
        }
        const std::size_t end = record.find(delimiter, start);
        return record.substr(start, end == std::string_view::npos ? record.npos : end - start);
    }
    bool found = false;
    std::size_t at = 0;
    forEachRawField(record, OneCharacter{delimiter}, [&](std::string_view raw) {
        if (at++ < index) return true;
        unquoted = unquotedField(raw);
        found = true;
        return false;
    });
    if (!found) return std::nullopt;
    return std::string_view(unquoted);
}

char likelyDelimiter(std::string_view record) {
    constexpr std::array<char, 3> kCandidates{',', '\t', ';'};
    char best = ',';
    std::size_t most = 0;
    for (char candidate : kCandidates) {
        std::size_t fields = 0;
        forEachRawField(record, OneCharacter{candidate}, [&fields](std::string_view) {
            ++fields;
            return true;
        });
        // Counts delimiters, one fewer than fields. In a;b;c,d the comma scores 1 and the
        // semicolon 2, so the semicolon wins; a tie keeps the earlier candidate.
        if (fields - 1 > most) most = fields - 1, best = candidate;
    }
    return best;
}

std::string csvRecord(const std::vector<std::string>& fields, char delimiter) {
    std::string line;
    for (std::size_t i = 0; i < fields.size(); ++i) {
        if (i > 0) line += delimiter;
        line += quotedField(fields[i], delimiter);
    }
    line += '\n';
    return line;
}

}  // namespace kelvora::cli
