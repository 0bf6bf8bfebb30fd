// SPDX-License-Identifier: MIT
#pragma once

#include <kelvora/limits.h>

#include <string>

#include "common/fixed_format.h"

// The texts of numbers that are not a field's fixed pattern: values as given, coefficients,
// settings and range ends. The fixed patterns themselves are formatFixed's.
namespace kelvora {

// The shortest text that reads back as `value`: "0.1", "2000", "-0", "1e-300".
std::string exactText(double value);

// `value` to `digits` significant digits, as printf's "%.*g" writes it: "0.00385055", "1e+06".
std::string significantText(double value, int digits);

// `value` rounded to `decimals` places as formatFixed rounds it, without trailing zeros:
// "-270", "2501.6".
std::string shortText(double value, int decimals);

// `text` with "−", the minus sign, for a leading hyphen: how messages print a negative value.
std::string withMinusSign(std::string text);

// A range's ends to `decimals` places, each rounded inwards, so that every value the texts
// cover lies in the range: R's exact inverse ends at 21.10267 mV, which 21.103 would claim.
enum class TrailingZeros { Kept, Dropped };
struct RangeEndTexts {
    std::string low;
    std::string high;
};
RangeEndTexts inwardRangeEnds(Limits range, int decimals, TrailingZeros zeros);

}  // namespace kelvora
