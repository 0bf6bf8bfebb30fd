// SPDX-License-Identifier: MIT
#pragma once

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <limits>
#include <span>

#include "thermocouple/coefficient_set.h"
#include "thermocouple/horner.h"

// One direction's sets of a type laid out for many values at once: each set's coefficients
// padded with zeros to the longest, so that one fixed-length Horner loop, unrolled, serves
// every set, and the set a value falls in chosen without a branch. Padding leaves Horner's
// result as it was bit for bit (0·x + 0 is 0 until the first coefficient), so a value gives
// what referenceEmf and referenceTemperature give it alone.
namespace kelvora::thermocouple {

template <std::size_t Sets, std::size_t Length>
struct SetBank {
    // One row a set, in the loader's order, and a last row for a value no set takes: its
    // range holds nothing and its coefficients are NaN.
    std::array<Interval, Sets + 1> ranges{};
    std::array<std::array<double, Length>, Sets + 1> coefficients{};
    std::array<ExponentialTerm, Sets + 1> exponential{};
    bool withExponential = false;

    // The row of the first set holding v, compared in single precision as the loaders do.
    std::size_t rowFor(double value) const {
        const float v = static_cast<float>(value);
        std::size_t row = Sets;
        for (std::size_t i = Sets; i-- > 0;) {
            const Interval& r = ranges[i];
            const bool holds = (v > r.low || (r.lowIncluded && v == r.low)) &&
                               (v < r.high || (r.highIncluded && v == r.high));
            row = holds ? i : row;
        }
        return row;
    }

    double evaluate(double x) const {
        const std::size_t row = rowFor(x);
        const std::array<double, Length>& c = coefficients[row];
        double sum = 0.0;
        for (std::size_t i = Length; i-- > 0;) sum = sum * x + c[i];
        return withExponential ? sum + exponentialTerm(exponential[row], x) : sum;
    }

    // Each value in place; NaN stays NaN.
    void evaluate(std::span<double> values) const {
        for (double& v : values) v = evaluate(v);
    }
};

constexpr std::size_t longestSet(std::span<const CoefficientSet> sets) {
    std::size_t longest = 0;
    for (const CoefficientSet& set : sets) longest = std::max(longest, set.coefficients.size());
    return longest;
}

template <std::size_t Sets, std::size_t Length>
constexpr SetBank<Sets, Length> makeBank(std::span<const CoefficientSet> sets,
                                         bool withExponential) {
    SetBank<Sets, Length> bank;
    for (std::size_t i = 0; i < Sets; ++i) {
        bank.ranges[i] = sets[i].range;
        std::copy(sets[i].coefficients.begin(), sets[i].coefficients.end(),
                  bank.coefficients[i].begin());
        bank.exponential[i] = sets[i].exponential;
    }
    bank.ranges[Sets] = {0, false, 0, false};
    bank.coefficients[Sets].fill(std::numeric_limits<double>::quiet_NaN());
    bank.withExponential = withExponential;
    return bank;
}

// A type's forward sets (E(t), with its exponential term) and inverse sets (t(E)).
template <const TypeTable* table>
inline constexpr auto kForwardBank = makeBank<table->forward.size(), longestSet(table->forward)>(
    table->forward, table->writesExponential);
template <const TypeTable* table>
inline constexpr auto kInverseBank =
    makeBank<table->inverse.size(), longestSet(table->inverse)>(table->inverse, false);

}  // namespace kelvora::thermocouple
