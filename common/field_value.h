// SPDX-License-Identifier: MIT
#pragma once

#include <string_view>

namespace kelvora {

// The number a text field holds, as every window reads it: blanks trimmed, then the longest
// leading decimal number (sign, digits with at most one ".", exponent E/e with at least one
// digit). Text that starts with no number reads as 0; a number beyond the double range reads
// as plus or minus infinity. "1 2" reads 1, "1D3" reads 1, "&H10" reads 0.
double fieldValue(std::string_view text);

// The part of `text` that fieldValue converts: the leading number after the leading blanks,
// empty when there is none.
std::string_view leadingNumber(std::string_view text);

// Whether fieldValue reads all of `text`: one number, with nothing but blanks around it.
bool readsWhole(std::string_view text);

// Both at once, from one reading of the text.
struct FieldReading {
    double value;
    bool whole;
};
FieldReading fieldReading(std::string_view text);

}  // namespace kelvora
