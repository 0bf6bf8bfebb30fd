// SPDX-License-Identifier: MIT
#pragma once

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstddef>
#include <span>
#include <utility>

#include "common/solve.h"
#include "thermocouple/coefficient_set.h"
#include "thermocouple/horner.h"

// One direction's sets of a type laid out for many values at once: each set's coefficients
// padded with zeros to the longest, so that one fixed-length Horner loop, unrolled, serves
// every set, and the sets in ascending order, so that a value's set is the count of the
// breakpoints below it, found without a branch. Padding leaves Horner's result as it was bit
// for bit (0·x + 0 is 0 until the first coefficient), so a value within the sets' outer ends
// gives what referenceEmf and referenceTemperature give it alone, and NaN gives NaN. The sets
// must meet end to end, each breakpoint and both outer ends taken by a set (checked where the
// bank is made, at compile time).
namespace kelvora::thermocouple {

// The polynomial with coefficients c at x in Estrin's form: pairs of terms joined with x, the
// pairs with x², and so on. Its operations form a tree of depth log2(N) rather than Horner's
// chain of N, for a solver whose steps wait on each evaluation; its result may differ from
// Horner's in the last bits.
template <std::size_t From, std::size_t Count, std::size_t N>
double estrinOf(const std::array<double, N>& c, const std::array<double, 4>& powers) {
    if constexpr (Count == 1) {
        return c[From];
    } else {
        // The first `half` terms, and the rest times x^half: half the largest power of two below.
        constexpr std::size_t half = std::bit_floor(Count - 1);
        return estrinOf<From, half>(c, powers) +
               powers[std::countr_zero(half)] * estrinOf<From + half, Count - half>(c, powers);
    }
}

template <std::size_t N>
double estrin(const std::array<double, N>& c, double x) {
    static_assert(N >= 1 && N <= 16, "x, x², x⁴ and x⁸ reach 16 terms");
    const double x2 = x * x, x4 = x2 * x2;
    return estrinOf<0, N>(c, {x, x2, x4, x4 * x4});
}

template <std::size_t Sets, std::size_t Length>
struct SetBank {
    // The sets from the lowest up, and between each two the breakpoint, in single precision as
    // the loaders compare, with whether the set above takes the breakpoint itself: the first in
    // the loader's order of those whose range includes it.
    float low = 0, high = 0;  // the outer ends, both taken
    std::array<float, Sets - 1> breakpoints{};
    std::array<bool, Sets - 1> upperTakes{};
    std::array<std::array<double, Length>, Sets> coefficients{};
    std::array<std::array<double, Length>, Sets> slopes{};      // (i + 1)·c_(i+1)
    std::array<std::array<double, Length>, Sets> curvatures{};  // (i + 2)(i + 1)·c_(i+2)
    std::array<ExponentialTerm, Sets> exponential{};
    bool withExponential = false;

    // For each breakpoint, whether the value's set lies above it.
    std::array<bool, Sets - 1> above(double value) const {
        const float v = static_cast<float>(value);
        return [&]<std::size_t... i>(std::index_sequence<i...>) {
            return std::array<bool, Sets - 1>{
                bool((v > breakpoints[i]) | (upperTakes[i] & (v == breakpoints[i])))...};
        }
        (std::make_index_sequence<Sets - 1>());
    }

    std::size_t rowFor(double value) const {
        std::size_t row = 0;
        for (const bool passed : above(value)) row += passed;
        return row;
    }

    double evaluate(double x) const { return evaluateIn(rowFor(x), x); }

    // A chooser for the set of `row`: given ofRow, a coefficient of each row by its index, the
    // one of `row`. With `row` a constant, its coefficients are constants too, and a loop of it
    // over many values one the compiler can vectorise.
    static constexpr auto rowChooser(std::size_t row) {
        return [row](const auto& ofRow) { return ofRow(row); };
    }

    // The same for the set that takes `value`, by selects rather than an index, so that a loop
    // over values of mixed sets vectorises too: each coefficient that of the highest set whose
    // breakpoint the value passes, which is the coefficient of its row.
    auto chooserFor(double value) const {
        // Written out rather than looped, so that no loop is left inside a loop over values.
        return [passed = above(value)](const auto& ofRow) {
            return [&]<std::size_t... row>(std::index_sequence<row...>) {
                double chosen = ofRow(0);
                ((chosen = passed[row] ? ofRow(row + 1) : chosen), ...);
                return chosen;
            }
            (std::make_index_sequence<Sets - 1>());
        };
    }

    // The set of `row` at x.
    double evaluateIn(std::size_t row, double x) const { return evaluateWith(rowChooser(row), x); }

    // The set that takes x at x, its coefficients chosen by selects.
    double evaluateChosen(double x) const { return evaluateWith(chooserFor(x), x); }

    // Horner's form over the padded coefficients, each taken as `choose(ofRow)` from
    // `ofRow(row)`, the row's, and the exponential term where the type has one.
    template <class Choose>
    double evaluateWith(const Choose& choose, double x) const {
        const double sum = hornerOf(choose, x, std::make_index_sequence<Length>());
        if (!withExponential) return sum;
        return sum + exponentialTerm(chosenTerm(choose), x);
    }

    // One of the sets' polynomials (`coefficients`, `slopes` or `curvatures`), chosen by
    // `choose`, at x in Estrin's form.
    template <class Choose>
    static double chosenEstrin(const Choose& choose,
                               const std::array<std::array<double, Length>, Sets>& polynomials,
                               double x) {
        return [&]<std::size_t... i>(std::index_sequence<i...>) {
            return estrin(std::array<double, Length>{choose(
                              [&](std::size_t row) { return polynomials[row][i]; })...},
                          x);
        }
        (std::make_index_sequence<Length>());
    }

    // The exponential term chosen by `choose`.
    template <class Choose>
    ExponentialTerm chosenTerm(const Choose& choose) const {
        return {choose([&](std::size_t row) { return exponential[row].amplitude; }),
                choose([&](std::size_t row) { return exponential[row].factor; })};
    }

    // The value, its slope and its curvature at once, for Halley's steps: one row, one
    // exponential, three polynomials side by side in Estrin's form.
    ValueAndSlope valueAndSlope(double x) const {
        const std::size_t row = rowFor(x);
        const double sum = estrin(coefficients[row], x);
        const double slope = estrin(slopes[row], x);
        const double curvature = estrin(curvatures[row], x);
        if (!withExponential) return {sum, slope, curvature};
        // a0·exp(a1·u²) with u = t − a2: its slope is the term times 2·a1·u, its curvature
        // the term times (2·a1·u)² + 2·a1.
        const ExponentialTerm& e = exponential[row];
        const double term = exponentialTerm(e, x);
        const double growth = 2 * e.factor * (x - type_k::kExponentialCentre);
        return {sum + term, slope + term * growth,
                curvature + term * (growth * growth + 2 * e.factor)};
    }

private:
    // Horner's steps written out, from the highest coefficient down, so that a loop over values
    // around them is a vector loop whatever the compiler's unrolling limits.
    template <class Choose, std::size_t... step>
    double hornerOf(const Choose& choose, double x, std::index_sequence<step...>) const {
        double sum = 0.0;
        ((sum = sum * x +
                choose([&](std::size_t row) { return coefficients[row][Length - 1 - step]; })),
         ...);
        return sum;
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
    // The loader's indexes from the lowest set up.
    std::array<std::size_t, Sets> order{};
    for (std::size_t i = 0; i < Sets; ++i) order[i] = i;
    std::sort(order.begin(), order.end(),
              [&](std::size_t a, std::size_t b) { return sets[a].range.low < sets[b].range.low; });
    SetBank<Sets, Length> bank;
    for (std::size_t row = 0; row < Sets; ++row) {
        const CoefficientSet& set = sets[order[row]];
        const std::span<const double> c = set.coefficients;
        std::copy(c.begin(), c.end(), bank.coefficients[row].begin());
        for (std::size_t j = 1; j < c.size(); ++j) bank.slopes[row][j - 1] = double(j) * c[j];
        for (std::size_t j = 2; j < c.size(); ++j)
            bank.curvatures[row][j - 2] = double(j) * double(j - 1) * c[j];
        bank.exponential[row] = set.exponential;
        if (row == 0) continue;
        const Interval& below = sets[order[row - 1]].range;
        const Interval& above = set.range;
        if (below.high != above.low || !(below.highIncluded || above.lowIncluded))
            throw "the sets do not meet end to end";
        bank.breakpoints[row - 1] = above.low;
        bank.upperTakes[row - 1] =
            above.lowIncluded && (!below.highIncluded || order[row] < order[row - 1]);
    }
    if (!sets[order.front()].range.lowIncluded || !sets[order.back()].range.highIncluded)
        throw "an outer end is left out";
    bank.low = sets[order.front()].range.low;
    bank.high = sets[order.back()].range.high;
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
