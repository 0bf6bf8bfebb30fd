// SPDX-License-Identifier: MIT
// Each reading starts at the standard inverse, within a few hundredths of a degree of its root,
// so that one Halley step lands within about 1e-10 °C, and one Newton step after it within
// rounding, settled by a bound on E'' rather than by a third evaluation. The readings of a block
// take these two steps side by side in one vector loop, built for each vector width as the
// reference spans are, with no branch a value: a block within one forward set with that set's
// coefficients as constants, a mixed one with each reading's chosen by selects; type K's
// exponential term takes one exp a reading. A reading the two steps do not settle (beyond the
// standard inverse's readings, beside a breakpoint) is solved on its own, bracketed, so that
// none is given a wrong number.
#include "thermocouple/exact_inverse.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <limits>
#include <utility>

#include "common/offset_reading.h"
#include "common/solve.h"
#include "thermocouple/bank_block.h"

namespace kelvora::thermocouple {
namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInfinity = std::numeric_limits<double>::infinity();

// °C beyond a set's ends that its curvature bound still covers; a settling step is at most a
// quarter of it, so that the 2|step| the bound must hold over lie within.
constexpr double kReach = 1;

constexpr double magnitude(double x) { return x < 0 ? -x : x; }

// A bound on |E''| over the forward set of `row` widened by kReach: each term's largest size,
// Σ|c_i''|·T^i with T the farthest t from 0, and for the exponential term a0·exp(a1·u²) (a1 < 0)
// its curvature a0·exp(…)·((2·a1·u)² + 2·a1) at most |a0|·((2·a1·U)² + 2|a1|).
template <const auto& bank>
constexpr double curvatureBound(std::size_t row) {
    const double low = (row == 0 ? bank.low : bank.breakpoints[row - 1]) - kReach;
    const double high =
        (row + 1 == bank.coefficients.size() ? bank.high : bank.breakpoints[row]) + kReach;
    const double farthest = std::max(magnitude(low), magnitude(high));
    double bound = 0, power = 1;
    for (const double c : bank.curvatures[row]) {
        bound += magnitude(c) * power;
        power *= farthest;
    }
    const ExponentialTerm& term = bank.exponential[row];
    const double u = std::max(magnitude(low - type_k::kExponentialCentre),
                              magnitude(high - type_k::kExponentialCentre));
    const double growth = 2 * magnitude(term.factor) * u;
    return bound + magnitude(term.amplitude) * (growth * growth + 2 * magnitude(term.factor));
}

template <const auto& bank>
constexpr auto kCurvatureBounds = [] {
    std::array<double, bank.coefficients.size()> bounds{};
    for (std::size_t row = 0; row < bounds.size(); ++row) bounds[row] = curvatureBound<bank>(row);
    return bounds;
}();

// The two steps on one forward set of `bank`, one value at a time, each coefficient of the set
// taken through `choose` (SetBank's choosers): inlined alike in a block's vector loops and for a
// single reading, so that both give the same bits. A type with an exponential term computes it
// in every set, 0 where a set has none, so that a set chosen by selects computes what its own
// constants do.
template <const auto& bank>
struct Steps {
    // The term at x, 0 where the type has none.
    template <class Choose>
    static double termAt(const Choose& choose, double x) {
        if (!bank.withExponential) return 0;
        return exponentialTerm(bank.chosenTerm(choose), x);
    }

    // The term at `to` from its value at `from`, a short step away, without a second exp: the
    // factor exp(z), z = a1·((to − a2)² − (from − a2)²), by its Taylor series to z⁸, within
    // 1e-18 of itself for |z| ≤ kShortStep. Beyond, NaN, with which no step settles.
    static constexpr double kShortStep = 0.04;
    template <class Choose>
    static double movedTerm(const Choose& choose, double termFrom, double from, double to) {
        if (!bank.withExponential) return 0;
        constexpr std::array<double, 9> kTaylor{
            1, 1, 1.0 / 2, 1.0 / 6, 1.0 / 24, 1.0 / 120, 1.0 / 720, 1.0 / 5040, 1.0 / 40320};
        const double factor = bank.chosenTerm(choose).factor;
        const double z = factor * (to - from) * (to + from - 2 * type_k::kExponentialCentre);
        // NaN added rather than chosen: a choice the compiler would sink into a branch.
        return termFrom * estrin(kTaylor, z) + (std::abs(z) <= kShortStep ? 0.0 : kNaN);
    }

    // E(t) − e at x with its slope and, where asked, its curvature, given termAt(x).
    template <bool withCurvature, class Choose>
    static ValueAndSlope offset(const Choose& choose, double e, double x, double termHere) {
        ValueAndSlope f{bank.chosenEstrin(choose, bank.coefficients, x) - e,
                        bank.chosenEstrin(choose, bank.slopes, x),
                        withCurvature ? bank.chosenEstrin(choose, bank.curvatures, x) : 0};
        if (bank.withExponential) {
            // a0·exp(a1·u²) with u = t − a2: its slope is the term times 2·a1·u, its curvature
            // the term times (2·a1·u)² + 2·a1.
            const double factor = bank.chosenTerm(choose).factor;
            const double growth = 2 * factor * (x - type_k::kExponentialCentre);
            f.value += termHere;
            f.slope += termHere * growth;
            if (withCurvature) f.curvature += termHere * (growth * growth + 2 * factor);
        }
        return f;
    }

    template <class Choose>
    static double halley(const Choose& choose, double e, double x, double termHere) {
        const ValueAndSlope f = offset<true>(choose, e, x, termHere);
        return x - 2 * f.value * f.slope / (2 * f.slope * f.slope - f.value * f.curvature);
    }

    // Whether the set takes x, but not at a breakpoint itself, compared as the loaders compare:
    // a step settled on a breakpoint or across it goes the bracketed way.
    template <class Choose>
    static bool awayFromBreakpoints(const Choose& choose, double x) {
        constexpr std::size_t sets = bank.coefficients.size();
        const double below = choose([](std::size_t row) {
            return row > 0 ? double(bank.breakpoints[row - 1]) : -kInfinity;
        });
        const double above = choose([](std::size_t row) {
            return row + 1 < sets ? double(bank.breakpoints[row]) : kInfinity;
        });
        const float v = static_cast<float>(x);
        return (v > below) & (v < above);
    }

    // Newton's step where it settles the reading, else NaN: settled where newtonStepSettles
    // proves it and both ends of the step lie within the set and the range. NaN rather than a
    // flag beside it, so that a block's loop handles doubles alone and takes the widest vectors.
    template <class Choose>
    static double newton(const Choose& choose, double e, double x, double termHere, Limits range,
                         double tolerance) {
        const ValueAndSlope f = offset<false>(choose, e, x, termHere);
        const double next = x - f.value / f.slope;
        const double bound = choose([](std::size_t row) { return kCurvatureBounds<bank>[row]; });
        const bool settled = (std::abs(f.value) <= tolerance) & (std::abs(next - x) <= kReach / 4) &
                             newtonStepSettles(x, f, bound) & awayFromBreakpoints(choose, x) &
                             awayFromBreakpoints(choose, next) & (next >= range.low) &
                             (next <= range.high);
        return settled ? next : kNaN;
    }

    // Both steps from `start`: the root, or NaN where they do not settle it.
    template <class Choose>
    static double settle(const Choose& choose, double e, double start, Limits range,
                         double tolerance) {
        const double term = termAt(choose, start);
        const double x = halley(choose, e, start, term);
        return newton(choose, e, x, movedTerm(choose, term, start, x), range, tolerance);
    }
};

// E(t) − e with its slope and curvature, its set found for t, for the bracketed solve.
template <const TypeTable* table>
ValueAndSlope offBy(double e, double t) {
    const ValueAndSlope emf = kForwardBank<table>.valueAndSlope(t);
    return {emf.value - e, emf.slope, emf.curvature};
}

// The standard inverse's readings, where it starts: a reading beyond them starts at the end
// nearest it. NaN stays NaN.
template <const TypeTable* table>
double withinStandardReadings(double e) {
    constexpr auto& inverse = kInverseBank<table>;
    return std::clamp(e, double(inverse.low), double(inverse.high));
}

template <const TypeTable* table>
double bracketed(double e, double start, Limits range, double tolerance) {
    return solveBracketed([e](double t) { return offBy<table>(e, t); }, range.low, range.high,
                          start, tolerance);
}

// The two steps' result, or where they leave e unsettled, the bracketed solve's; NaN for NaN.
template <const TypeTable* table>
double settledOrBracketed(double settled, double e, double start, Limits range, double tolerance) {
    if (!std::isnan(settled) || std::isnan(e)) return std::isnan(e) ? e : settled;
    return bracketed<table>(e, start, range, tolerance);
}

template <const auto& bank, std::size_t... rows>
double settleIn(std::size_t row, double e, double start, Limits range, double tolerance,
                std::index_sequence<rows...>) {
    double x = kNaN;
    ((row == rows ? void(x = Steps<bank>::settle(bank.rowChooser(rows), e, start, range, tolerance))
                  : void()),
     ...);
    return x;
}

template <const TypeTable* table>
double temperature(double e, Limits range, double tolerance) {
    constexpr auto& forward = kForwardBank<table>;
    const double start = kInverseBank<table>.evaluate(withinStandardReadings<table>(e));
    const double x = settleIn<forward>(forward.rowFor(start), e, start, range, tolerance,
                                       std::make_index_sequence<forward.coefficients.size()>());
    return settledOrBracketed<table>(x, e, start, range, tolerance);
}

// A block's readings in three passes: their starts through the standard inverse's vector loops,
// the two steps through the forward sets' (bank_block.h), and the few left unsettled bracketed.
template <const TypeTable* table>
void solveBlock(std::span<double> readings, Limits range, double tolerance) {
    constexpr auto& forward = kForwardBank<table>;
    const std::size_t size = readings.size();
    std::array<double, kBlock> starts, settled;
    for (std::size_t i = 0; i < size; ++i) starts[i] = withinStandardReadings<table>(readings[i]);
    evaluateBlock<kInverseBank<table>>(std::span(starts).first(size));
    inSetsOf<forward>(std::span(starts).first(size), [&](const auto& choose, std::size_t i) {
        settled[i] =
            Steps<kForwardBank<table>>::settle(choose, readings[i], starts[i], range, tolerance);
    });
    for (std::size_t i = 0; i < size; ++i)
        readings[i] =
            settledOrBracketed<table>(settled[i], readings[i], starts[i], range, tolerance);
}

template <const TypeTable* table>
KELVORA_EACH_VECTOR_WIDTH void temperatures(std::span<const double> e, double offset, Limits ends,
                                            Limits taken, Limits range, double tolerance,
                                            std::span<double> out) {
    for (std::size_t start = 0; start < e.size(); start += kBlock) {
        const std::span<double> block = out.subspan(start, std::min(kBlock, e.size() - start));
        for (std::size_t i = 0; i < block.size(); ++i) {
            const double total = withOffset(e[start + i], offset, ends);
            block[i] = taken.contains(total) ? total : kNaN;
        }
        solveBlock<table>(block, range, tolerance);
    }
}

template <std::size_t... rows>
constexpr std::array<ExactInverse, sizeof...(rows)> everyType(std::index_sequence<rows...>) {
    return {ExactInverse{&temperature<kThermocoupleTypes[rows].coefficients>,
                         &temperatures<kThermocoupleTypes[rows].coefficients>}...};
}

constexpr auto kExact = everyType(std::make_index_sequence<kThermocoupleTypes.size()>());

}  // namespace

const ExactInverse& exactInverse(const ThermocoupleType& type) {
    return kExact.at(std::size_t(&type - kThermocoupleTypes.data()));
}

}  // namespace kelvora::thermocouple
