// SPDX-License-Identifier: MIT
#include "tests/thermocouple/its90_file.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace kelvora::testing_support {
namespace {

// Turns the text of the coefficient file into forward functions, the three constants a0 to a2 and
// inverse functions with their error bounds. The reader loads every line, then walks them with one
// index that its inner loops also advance as they consume a block. The last type line seen applies
// to the ranges after it, whereas an inverse block names its own type. Number lists are split at
// whitespace after a label, and a token that does not begin as a number makes std::stod throw.
std::vector<double> numbersAfter(const std::string& line, const std::string& word) {
    std::istringstream in(line.substr(line.find(word) + word.size()));
    std::vector<double> numbers;
    for (std::string token; in >> token;) numbers.push_back(std::stod(token));
    return numbers;
}

// Half a unit of the last printed decimal of each number after `word`: "-0.0005" gives 5e-5.
std::vector<double> roundingAfter(const std::string& line, const std::string& word) {
    std::istringstream in(line.substr(line.find(word) + word.size()));
    std::vector<double> halves;
    for (std::string token; in >> token;) {
        const auto point = token.find('.');
        // In "-0.0005" the point is at index 2 of 7 characters, which leaves 4 decimals.
        // Everything after the point counts, so the numbers must be written without an exponent.
        const int decimals = point == std::string::npos ? 0 : int(token.size() - point - 1);
        halves.push_back(0.5 * std::pow(10.0, -decimals));
    }
    return halves;
}

// Without the leading blanks the label tests can look at position 0, and a carriage return cannot
// keep a blank line from being empty.
std::string trimmed(const std::string& s) {
    const auto b = s.find_first_not_of(" \t\r");
    return b == std::string::npos ? "" : s.substr(b, s.find_last_not_of(" \t\r") - b + 1);
}

}  // namespace

// Throws if the file cannot be opened. The blocks must be complete, as the scans below run on
// until they meet their label.
Its90File readIts90File() {
    std::ifstream in(KELVORA_TEST_DATA "/its90-coefficients.txt");
    if (!in) throw std::runtime_error("cannot read its90-coefficients.txt");
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(trimmed(line));

    Its90File file;
    std::string type;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        // Stays on the line this pass began with, even after a branch has moved the index on, so
        // the later tests still see the header.
        const std::string& line = lines[i];
        if (line.rfind("type: ", 0) == 0) type = line.substr(6);
        if (line.rfind("range:", 0) == 0) {
            std::string fields = line.substr(6);
            for (char& c : fields)
                if (c == ',') c = ' ';
            std::istringstream r(fields);
            PublishedFunction f;
            f.type = type;
            int order = 0;
            r >> f.low >> f.high >> order;
            // A polynomial of order n has n + 1 coefficients, one to a line: order 2 takes three
            // lines. The index ends on the last of them.
            for (int k = 0; k <= order; ++k) f.coefficients.push_back(std::stod(lines[++i]));
            file.reference.push_back(f);
        }
        if (line.rfind("a0 =", 0) == 0) file.kA0 = numbersAfter(line, "=")[0];
        if (line.rfind("a1 =", 0) == 0) file.kA1 = numbersAfter(line, "=")[0];
        if (line.rfind("a2 =", 0) == 0) file.kA2 = numbersAfter(line, "=")[0];
        if (line.rfind("Inverse coefficients for type ", 0) == 0) {
            // The label is 30 characters long, so the type's letter is at index 30.
            const std::string inverseType = line.substr(30, 1);
            while (lines[i].rfind("Temperature", 0) != 0) ++i;
            const auto tLow = numbersAfter(lines[i], "Temperature");
            // The heading's line carries the low ends of all columns and the next line the high
            // ends.
            const auto tHigh = numbersAfter(lines[++i], "Range:");
            while (lines[i].rfind("Voltage", 0) != 0) ++i;
            const auto eLow = numbersAfter(lines[i], "Voltage");
            const auto eHigh = numbersAfter(lines[++i], "Range:");
            std::vector<std::vector<double>> rows;
            // Each row holds one power's coefficient for every column. The loop stops on the error
            // line, which is read next.
            for (++i; lines[i].rfind("Error", 0) != 0; ++i)
                if (!lines[i].empty()) rows.push_back(numbersAfter(lines[i], ""));
            const auto errLow = numbersAfter(lines[i], "Error");
            // Must come before the index moves to the line of high ends.
            const auto lowRounding = roundingAfter(lines[i], "Error");
            const auto errHigh = numbersAfter(lines[++i], "Range:");
            const auto highRounding = roundingAfter(lines[i], "Range:");
            for (std::size_t col = 0; col < eLow.size(); ++col) {
                PublishedInverse inv;
                // For an inverse function the range is in voltage; its temperatures are kept
                // separately.
                inv.function = {inverseType, eLow[col], eHigh[col], {}};
                inv.temperatureLow = tLow[col];
                inv.temperatureHigh = tHigh[col];
                inv.errorLow = errLow[col];
                inv.errorHigh = errHigh[col];
                // The finer of the two roundings: ends printed as -0.02 and 0.005 give 0.005 and
                // 0.0005, so 0.0005 is kept.
                inv.errorRounding = std::min(lowRounding[col], highRounding[col]);
                // Turns rows into columns; a row too short for this column throws.
                for (const auto& row : rows) inv.function.coefficients.push_back(row.at(col));
                file.inverse.push_back(inv);
            }
        }
    }
    return file;
}

}  // namespace kelvora::testing_support
