// SPDX-License-Identifier: MIT
#include "app/cli/nist_tables.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <map>
#include <optional>
#include <sstream>

#include "common/field_value.h"

namespace kelvora::cli {
namespace {

// Reads one thermocouple type's printed table from text and rebuilds it as numbers. A single pass
// cuts each line into words, and the words themselves tell what the line is: a type heading, a
// column heading, a row of EMFs or part of the inverse section. State carried from line to line
// decides how a row of numbers is taken, so the order of the tests matters. Only after the last
// line are the gathered points, range lines and coefficient rows checked against each other and
// turned into the result; a failed check returns a message in its place.
std::vector<std::string> tokens(const std::string& line) {
    std::istringstream words(line);
    std::vector<std::string> all;
    for (std::string word; words >> word;) all.push_back(word);
    return all;
}

bool isNumber(const std::string& token) { return readsWhole(token); }

// The numbers after the first token of a line, as "Range:  0.  500.  1372." holds them.
std::vector<std::string> numbersAfterFirst(const std::vector<std::string>& words) {
    // Words that are not numbers are dropped without a message, so the caller has to check how
    // many are left.
    std::vector<std::string> numbers;
    for (std::size_t i = 1; i < words.size(); ++i)
        if (isNumber(words[i])) numbers.push_back(words[i]);
    return numbers;
}

// Counts the characters after the point: "-6.458" has 6 characters with the point at index 2,
// giving 6 - 2 - 1 = 3, while "500." gives 0.
int decimals(const std::string& number) {
    const std::size_t point = number.find('.');
    return point == std::string::npos ? 0 : int(number.size() - point - 1);
}

// `text` as the double nearest to it, correctly rounded as a compiler reads a literal.
std::optional<double> nearestDouble(const std::string& text) {
    double value;
    const char* end = text.data() + text.size();
    // from_chars ignores the locale and stops at the first character it cannot use, so stop must
    // equal end to refuse trailing text. On failure value stays unset, which is why it is read
    // only after the check.
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    if (error != std::errc() || stop != end) return std::nullopt;
    return value;
}

// A line of the inverse's coefficients, one a subrange: numbers only.
std::optional<std::vector<double>> coefficientRow(const std::vector<std::string>& words) {
    std::vector<double> row;
    for (const std::string& word : words) {
        const std::optional<double> value = nearestDouble(word);
        if (!value) return std::nullopt;
        row.push_back(*value);
    }
    return row;
}

}  // namespace

std::variant<NistTable, std::string> readNistTable(std::istream& in) {
    NistTable table;
    // Keyed by degree, which sorts the points and merges those printed twice: 10 is both the last
    // column of row 0 and the first of row 10.
    std::map<int, std::string> printed;
    int direction = 0;  // +1 in a table of rising columns (0 1 … 10), −1 in one of falling ones
    bool inInverse = false;
    // Temperature, Range, Voltage, Range, Error, Range: the numbers as printed.
    std::vector<std::vector<std::string>> inverseLines;
    std::vector<std::vector<double>> coefficientRows;  // d₀ first, a column a subrange
    for (std::string line; std::getline(in, line);) {
        const std::vector<std::string> words = tokens(line);
        if (words.empty()) continue;
        if (const std::size_t at = line.find("ITS-90 Table for type "); at != std::string::npos) {
            // 22 is the length of the phrase searched for.
            const std::string type = tokens(line.substr(at + 22)).front();
            if (!table.type.empty() && type != table.type)
                return "tables of types " + table.type + " and " + type + " in one file";
            table.type = type;
            continue;
        }
        if (words.front().starts_with("Inverse")) inInverse = true;
        if (inInverse) {
            // Tried before the labels because coefficient lines carry none; a single word that is
            // no number sends the line on to the label test.
            if (auto row = coefficientRow(words)) {
                coefficientRows.push_back(std::move(*row));
                continue;
            }
            const std::string& first = words.front();
            // "Range:" occurs three times, so only the order of arrival tells which quantity a
            // line belongs to.
            if (first == "Temperature" || first == "Range:" || first == "Voltage" ||
                first == "Error")
                inverseLines.push_back(numbersAfterFirst(words));
            continue;
        }
        if (words.front().starts_with("*")) {  // the coefficients follow the tables
            direction = 0;
            continue;
        }
        // The column heads, "°C 0 -1 -2 …": the second number tells the table's direction.
        if (words.size() > 2 && !isNumber(words[0]) && isNumber(words[1]) && isNumber(words[2])) {
            direction = fieldValue(words[2]) < 0 ? -1 : 1;
            continue;
        }
        if (direction == 0 || !isNumber(words[0])) continue;  // captions and coefficients
        const int base = int(fieldValue(words[0]));
        for (std::size_t i = 1; i < words.size(); ++i) {
            if (!isNumber(words[i]))
                return "line '" + line + "' holds no EMF at column " + std::to_string(i);
            // Word 1 is column 0: in row -10 of a falling table, word 4 gives -10 + -1 * 3 = -13.
            const int t = base + direction * int(i - 1);
            // emplace keeps the first text; a repeat has to agree in value, not in spelling.
            const auto [it, added] = printed.emplace(t, words[i]);
            if (!added && fieldValue(it->second) != fieldValue(words[i]))
                return std::to_string(t) + " °C printed as both " + it->second + " and " + words[i];
        }
    }
    if (table.type.empty() || printed.empty()) return "no ITS-90 table";
    for (const auto& [t, emf] : printed) {
        const std::optional<double> value = nearestDouble(emf);
        if (!value) return std::to_string(t) + " °C printed as " + emf + ", not a plain number";
        // Three decimals give 0.5 / 1000 = 0.0005 mV.
        table.points.push_back({t, emf, *value, 0.5 / std::pow(10.0, decimals(emf))});
    }
    // Temperature lows, their highs, voltage lows and highs, error lows and highs.
    if (inverseLines.size() != 6 || inverseLines[0].empty() ||
        std::any_of(inverseLines.begin(), inverseLines.end(),
                    [&](const auto& numbers) { return numbers.size() != inverseLines[0].size(); }))
        return "no inverse subranges with their voltages and error bands";
    const auto& lows = inverseLines[0];
    if (coefficientRows.empty() ||
        std::any_of(coefficientRows.begin(), coefficientRows.end(),
                    [&](const auto& row) { return row.size() != lows.size(); }))
        return "no inverse coefficients, a column for each of its " + std::to_string(lows.size()) +
               " subranges";
    const auto& highs = inverseLines[1];
    const auto& voltageLows = inverseLines[2];
    const auto& voltageHighs = inverseLines[3];
    const auto& errorLows = inverseLines[4];
    const auto& errorHighs = inverseLines[5];
    for (std::size_t i = 0; i < lows.size(); ++i) {
        std::vector<double> inverse;
        // Rows are powers and columns are subranges, so column i read downwards is one polynomial.
        for (const auto& row : coefficientRows) inverse.push_back(row[i]);
        table.subranges.push_back({{fieldValue(lows[i]), fieldValue(highs[i])},
                                   {fieldValue(voltageLows[i]), fieldValue(voltageHighs[i])},
                                   {fieldValue(errorLows[i]), fieldValue(errorHighs[i])},
                                   std::max(decimals(errorLows[i]), decimals(errorHighs[i])),
                                   std::move(inverse)});
    }
    return table;
}

}  // namespace kelvora::cli
