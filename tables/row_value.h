// SPDX-License-Identifier: MIT
#pragma once

#include <array>
#include <string>
#include <string_view>

namespace kelvora::table {

// The running value as it goes into the input field: at most 15 significant digits, no
// trailing zeros, exponent form for very small or large magnitudes ("-198", "849.900000001",
// "1e-20"). The field reads it back as the same value.
std::string rowValueText(double value);
// The same in `text`, for the rows: no allocation.
using RowText = std::array<char, 32>;
std::string_view rowValueText(double value, RowText& text);

// The double the input field reads from rowValueText(value), without the text: what a row
// converts. It is the running value rounded to 15 significant digits, and so for most rows
// another double than the running one.
double rowValueRead(double value);

// A row's value as a table writes it, both from its one rounding to 15 significant digits:
// the double the input field reads from its text, which the row converts, and its first
// column, formatFixed(value, decimals).
struct RowValue {
    double read;
    std::string column;
};
RowValue rowValue(double value, int decimals);

}  // namespace kelvora::table
