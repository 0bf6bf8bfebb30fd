// SPDX-License-Identifier: MIT
#pragma once

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <limits>
#include <span>

#include "common/solve.h"
#include "thermocouple/coefficient_set.h"
#include "thermocouple/horner.h"

// One direction's sets of a type laid out for many values at once: each set's coefficients
// padded with zeros to the longest, so that one fixed-length Horner loop, unrolled, serves
// every set, and the set a value falls in chosen without a branch. Padding leaves Horner's
// result as it was bit for bit (0·x + 0 is 0 until the first coefficient), so a value gives
// what referenceEmf and referenceTemperature give it alone.
namespace kelvora::thermocouple {

// The polynomial with coefficients c at x in Estrin's form: pairs of terms joined with x, the
// pairs with x², and so on. Its operations form a tree of depth log2(N) rather than Horner's
// chain of N, for a solver whose steps wait on each evaluation; its result may differ from
// Horner's in the last bits.
template <std::size_t N>
double estrin(std::array<double, N> c, double x) {
    for (std::size_t n = N; n > 1; n = (n + 1) / 2, x *= x) {
        for (std::size_t i = 0; i < n / 2; ++i) c[i] = c[2 * i] + c[2 * i + 1] * x;
        if (n % 2 == 1) c[n / 2] = c[n - 1];
    }
    return c[0];
}

template <std::size_t Sets, std::size_t Length>
struct SetBank {
    // One row a set, in the loader's order, and a last row for a value no set takes: its
    // range holds nothing and its coefficients are NaN.
    std::array<Interval, Sets + 1> ranges{};
    std::array<std::array<double, Length>, Sets + 1> coefficients{};
    std::array<std::array<double, Length>, Sets + 1> slopes{};      // (i + 1)·c_(i+1)
    std::array<std::array<double, Length>, Sets + 1> curvatures{};  // (i + 2)(i + 1)·c_(i+2)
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
        const std::span<const double> c = sets[i].coefficients;
        std::copy(c.begin(), c.end(), bank.coefficients[i].begin());
        for (std::size_t j = 1; j < c.size(); ++j) bank.slopes[i][j - 1] = double(j) * c[j];
        for (std::size_t j = 2; j < c.size(); ++j)
            bank.curvatures[i][j - 2] = double(j) * double(j - 1) * c[j];
        bank.exponential[i] = sets[i].exponential;
    }
    bank.ranges[Sets] = {0, false, 0, false};
    bank.coefficients[Sets].fill(std::numeric_limits<double>::quiet_NaN());
    bank.slopes[Sets].fill(std::numeric_limits<double>::quiet_NaN());
    bank.curvatures[Sets].fill(std::numeric_limits<double>::quiet_NaN());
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
