// SPDX-License-Identifier: MIT
#pragma once

#include <algorithm>
#include <cstddef>
#include <limits>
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

// How far Horner's form of a set may lie from the registers' sum of pow terms anywhere in
// `range` (in mV or °C): for degree n and S = max Σ|c_i·t^i|, Horner is within 2n·u·S of the
// exact polynomial and the sum within (n + 5)·u·S with each pow within 2 ulps (glibc's are
// within 1); 4(n + 2)·u·S holds both, the exponential term's few ulps and the last addition.
constexpr double quickEvaluationError(const Interval& range, std::span<const double> coefficients,
                                      const ExponentialTerm& exponential) {
    const double largest = std::max(-double(range.low), double(range.high));
    double sum = exponential.amplitude < 0 ? -exponential.amplitude : exponential.amplitude;
    double power = 1;
    for (const double c : coefficients) {
        sum += (c < 0 ? -c : c) * power;
        power *= largest;
    }
    const double u = std::numeric_limits<double>::epsilon() / 2;
    const double degree = double(coefficients.size()) - 1;
    return 4 * (degree + 2) * u * sum * (1 + 1e-9);  // the last factor: the rounding of `sum`
}

// One published polynomial: c_i of E(t) or d_i of t(E), from the constant term up.
struct CoefficientSet {
    Interval range;
    std::span<const double> coefficients;
    ExponentialTerm exponential{};  // read only where the type writes the exponential registers
    // Computed once from the members above, at compile time.
    double quickError = quickEvaluationError(range, coefficients, exponential);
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
