// SPDX-License-Identifier: MIT
#pragma once

#include <bit>
#include <cstdint>

// e^x for type K's exponential term, written so that a loop over many values compiles to
// vector instructions: no call, no table, no branch, only the operations every vector width
// has. The library's scalar and span functions both take it, so they agree bit for bit on every
// path; within an ulp of the exact value for x in [-708, 709] (the term's is [-184, 0]). NaN
// gives NaN.
namespace kelvora::thermocouple {

inline double laneExp(double x) {
    // x = k·ln 2 + r with k whole and |r| ≤ ln 2 / 2. Adding 1.5·2⁵² rounds x/ln 2 to the
    // whole k and leaves k in the sum's low bits, read below as 2^k; ln 2 in two parts keeps
    // k·ln 2 exact for every k the range has.
    constexpr double kInverseLn2 = 0x1.71547652b82fep0;
    constexpr double kLn2High = 0x1.62e42fee00000p-1;
    constexpr double kLn2Low = 0x1.a39ef35793c76p-33;
    constexpr double kRoundingShift = 0x1.8p52;
    const double shifted = x * kInverseLn2 + kRoundingShift;
    const double k = shifted - kRoundingShift;
    const double r = (x - k * kLn2High) - k * kLn2Low;
    // e^r = 1 + r + r²·(1/2! + r/3! + … + r¹¹/13!), whose remainder lies far below an ulp for
    // |r| ≤ 0.35; the bracket in Estrin's form, pairs joined by r², r⁴ and r⁸, so that a value's
    // operations wait on few others and the lanes of many values keep the processor busy. The
    // leading 1 + r is added last, where the rounding is smallest.
    constexpr double c[] = {1.0 / 2,       1.0 / 6,        1.0 / 24,        1.0 / 120,
                            1.0 / 720,     1.0 / 5040,     1.0 / 40320,     1.0 / 362880,
                            1.0 / 3628800, 1.0 / 39916800, 1.0 / 479001600, 1.0 / 6227020800};
    const double r2 = r * r, r4 = r2 * r2, r8 = r4 * r4;
    const double low = (c[0] + c[1] * r) + (c[2] + c[3] * r) * r2;
    const double middle = (c[4] + c[5] * r) + (c[6] + c[7] * r) * r2;
    const double high = (c[8] + c[9] * r) + (c[10] + c[11] * r) * r2;
    const double er = 1.0 + (r + r2 * ((low + middle * r4) + high * r8));
    // 2^k from k's bits: the exponent field k + 1023, the shift's own bits carried out of the top.
    const std::uint64_t twoToK =
        (std::bit_cast<std::uint64_t>(shifted) << 52) + (std::uint64_t{1023} << 52);
    return er * std::bit_cast<double>(twoToK);
}

}  // namespace kelvora::thermocouple
