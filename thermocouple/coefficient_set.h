// SPDX-License-Identifier: MIT
#pragma once

#include <algorithm>
#include <cstddef>
#include <optional>
#include <span>

namespace kelvora::thermocouple {

// A loader's test for one set. The value and the breakpoints are singles: a breakpoint is its
// decimal constant rounded to float (1064.18 is compared as 1064.1800537109375).
struct Interval {
    float low;
    bool lowIncluded;
    float high;
    bool highIncluded;

    constexpr bool contains(float v) const {
        return (lowIncluded ? v >= low : v > low) && (highIncluded ? v <= high : v < high);
    }
};

// a0 and a1 of type K's a0·exp(a1·(t − a2)²) above 0 °C.
struct ExponentialTerm {
    double amplitude = 0.0;
    double factor = 0.0;
};

// One published polynomial: c_i of E(t) or d_i of t(E), from the constant term up.
struct CoefficientSet {
    Interval range;
    std::span<const double> coefficients;
    ExponentialTerm exponential{};  // read only where the type writes the exponential registers
};

// Every set of one type: the coefficient file's whole content.
struct TypeTable {
    std::span<const CoefficientSet> forward;  // t in °C
    std::span<const CoefficientSet> inverse;  // E in mV
    bool writesExponential;                   // type K only
};

// Where in `sets` the set a loader picks for `value` lies (t in °C or E in mV, in single
// precision as the loaders compare): the first whose range holds it. Nothing outside them all.
constexpr std::optional<std::size_t> setIndexFor(std::span<const CoefficientSet> sets,
                                                 float value) {
    for (std::size_t i = 0; i < sets.size(); ++i)
        if (sets[i].range.contains(value)) return i;
    return std::nullopt;
}

// The lowest and highest value any of `sets` takes: the outer ends of a loader's ranges.
struct OuterEnds {
    float low;
    float high;
};
constexpr OuterEnds outerEnds(std::span<const CoefficientSet> sets) {
    OuterEnds ends{sets.front().range.low, sets.front().range.high};
    for (const CoefficientSet& set : sets) {
        ends.low = std::min(ends.low, set.range.low);
        ends.high = std::max(ends.high, set.range.high);
    }
    return ends;
}

}  // namespace kelvora::thermocouple
