// SPDX-License-Identifier: MIT
#include "app/cli/csv_fields.h"

#include <array>

namespace kelvora::cli {
namespace {

// Walks the fields of `record`, handing each, unquoted, to `take` until it returns false.
template <typename Take>
void forEachField(std::string_view record, char delimiter, Take&& take) {
    std::string field;
    std::size_t i = 0;
    for (;;) {
        field.clear();
        if (i < record.size() && record[i] == '"') {
            for (++i; i < record.size(); ++i) {
                if (record[i] != '"') {
                    field.push_back(record[i]);
                } else if (i + 1 < record.size() && record[i + 1] == '"') {
                    field.push_back('"');
                    ++i;
                } else {
                    ++i;
                    break;
                }
            }
        }
        // The rest of the field, plain, or after a closing quote (text there is kept).
        const std::size_t end = record.find(delimiter, i);
        field.append(record.substr(i, end == std::string_view::npos ? record.npos : end - i));
        if (!take(field) || end == std::string_view::npos) return;
        i = end + 1;
    }
}

}  // namespace

std::vector<std::string> csvFields(std::string_view record, char delimiter) {
    std::vector<std::string> fields;
    forEachField(record, delimiter, [&fields](const std::string& field) {
        fields.push_back(field);
        return true;
    });
    return fields;
}

std::optional<std::string_view> csvField(std::string_view record, char delimiter, std::size_t index,
                                         std::string& unquoted) {
    if (record.find('"') == std::string_view::npos) {  // no field is quoted: a plain search
        std::size_t start = 0;
        for (std::size_t i = 0; i < index; ++i) {
            start = record.find(delimiter, start);
            if (start == std::string_view::npos) return std::nullopt;
            ++start;
        }
        const std::size_t end = record.find(delimiter, start);
        return record.substr(start, end == std::string_view::npos ? record.npos : end - start);
    }
    bool found = false;
    std::size_t at = 0;
    forEachField(record, delimiter, [&](const std::string& field) {
        if (at++ < index) return true;
        unquoted = field;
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
        forEachField(record, candidate, [&fields](const std::string&) {
            ++fields;
            return true;
        });
        if (fields - 1 > most) most = fields - 1, best = candidate;
    }
    return best;
}

}  // namespace kelvora::cli
