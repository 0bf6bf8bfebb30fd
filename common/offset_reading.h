// SPDX-License-Identifier: MIT
#pragma once

#include <kelvora/limits.h>

namespace kelvora {

// A reading taken with an offset added back (a reference junction's signal), as a reading of
// `ends` (what is taken with no offset): one within the ends less the offset stays within them,
// though the sum may round a step past one. Any other is the plain sum.
constexpr double withOffset(double reading, double offset, Limits ends) {
    const double total = reading + offset;
    if (!(reading >= ends.low - offset && reading <= ends.high - offset)) return total;
    return total < ends.low ? ends.low : total > ends.high ? ends.high : total;
}

}  // namespace kelvora
