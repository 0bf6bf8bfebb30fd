// SPDX-License-Identifier: MIT
// Each reading starts at the standard inverse, within a few hundredths of a degree of its root,
// so that one Halley step lands within about 1e-10 °C, and one Newton step after it within
// rounding, settled by a bound on E'' rather than by a third evaluation. The readings of a block
// take these two steps side by side, grouped by their forward set, so that each set's loop has
// constant coefficients and no branch a value; type K's exponential term takes one exp a
// reading. A reading the two steps do not settle (beyond the standard inverse's readings,
// beside a breakpoint) is solved on its own, bracketed, so that none is given a wrong number.
#include "thermocouple/exact_inverse.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <limits>
#include <utility>

#include "common/solve.h"
#include "thermocouple/set_bank.h"

namespace kelvora::thermocouple {
namespace {

constexpr std::size_t kBlock = 64;
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// °C beyond a set's ends that its curvature bound still covers; a settling step is at most a
// quarter of it, so that the 2|step| the bound must hold over lie within.
constexpr double kReach = 1;

constexpr double magnitude(double x) { return x < 0 ? -x : x; }

// A bound on |E''| over the forward set of `row` widened by kReach: each term's largest size,
// Σ|c_i''|·T^i with T the farthest t from 0, and for the exponential term a0·exp(a1·u²) (a1 < 0)
// its curvature a0·exp(…)·((2·a1·u)² + 2·a1) at most |a0|·((2·a1·U)² + 2|a1|).
template <const auto& bank, std::size_t row>
constexpr double curvatureBound() {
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

// The readings of one forward set, side by side: each reading, where its steps stand, and
// whether they settled it.
struct Lane {
    std::size_t size = 0;
    std::array<double, kBlock> reading, x;
    std::array<bool, kBlock> settled;
};

// Whether the set of `row` takes x, but not at a breakpoint itself, compared as the loaders
// compare: a step settled on a breakpoint or across it goes the bracketed way.
template <const auto& bank, std::size_t row>
bool awayFromBreakpoints(double x) {
    const float v = static_cast<float>(x);
    bool away = true;
    if constexpr (row > 0) away &= v > bank.breakpoints[row - 1];
    if constexpr (row + 1 < bank.coefficients.size()) away &= v < bank.breakpoints[row];
    return away;
}

struct Landing {
    double x;
    bool settled;
};

// The two steps on the set of `row` alone, one value at a time: inlined alike in the lanes'
// loops and for a single reading, so that both give the same bits.
template <const auto& bank, std::size_t row>
struct SetSteps {
    static constexpr ExponentialTerm term = bank.exponential[row];
    static constexpr bool withTerm = bank.withExponential && term.amplitude != 0;
    static constexpr double bound = curvatureBound<bank, row>();

    // The set's exponential term at x, 0 where it has none.
    static double termAt(double x) {
        if constexpr (withTerm) return exponentialTerm(term, x);
        return 0;
    }

    // The term at `to` from its value at `from`, a short step away, without a second exp: the
    // factor exp(z), z = a1·((to − a2)² − (from − a2)²), by its Taylor series to z⁸, within
    // 1e-18 of itself for |z| ≤ kShortStep. Beyond, NaN, with which no step settles.
    static constexpr double kShortStep = 0.04;
    static double movedTerm(double termFrom, double from, double to) {
        if constexpr (!withTerm) return 0;
        constexpr std::array<double, 9> kTaylor{
            1, 1, 1.0 / 2, 1.0 / 6, 1.0 / 24, 1.0 / 120, 1.0 / 720, 1.0 / 5040, 1.0 / 40320};
        const double z = term.factor * (to - from) * (to + from - 2 * type_k::kExponentialCentre);
        // NaN added rather than chosen: a choice the compiler would sink into a branch.
        return termFrom * estrin(kTaylor, z) + (std::abs(z) <= kShortStep ? 0.0 : kNaN);
    }

    // E(t) − e at x with its slope and, where asked, its curvature, given termAt(x).
    static ValueAndSlope offset(double e, double x, double termHere, bool withCurvature) {
        ValueAndSlope f{estrin(bank.coefficients[row], x) - e, estrin(bank.slopes[row], x),
                        withCurvature ? estrin(bank.curvatures[row], x) : 0};
        if constexpr (withTerm) {
            // a0·exp(a1·u²) with u = t − a2: its slope is the term times 2·a1·u, its curvature
            // the term times (2·a1·u)² + 2·a1.
            const double growth = 2 * term.factor * (x - type_k::kExponentialCentre);
            f.value += termHere;
            f.slope += termHere * growth;
            if (withCurvature) f.curvature += termHere * (growth * growth + 2 * term.factor);
        }
        return f;
    }

    static double halley(double e, double x, double termHere) {
        const ValueAndSlope f = offset(e, x, termHere, true);
        return x - 2 * f.value * f.slope / (2 * f.slope * f.slope - f.value * f.curvature);
    }

    // Newton's step, settled where newtonStepSettles proves it and both ends of the step lie
    // within the set and the range.
    static Landing newton(double e, double x, double termHere, Limits range, double tolerance) {
        const ValueAndSlope f = offset(e, x, termHere, false);
        const double next = x - f.value / f.slope;
        const bool settled = (std::abs(f.value) <= tolerance) & (std::abs(next - x) <= kReach / 4) &
                             newtonStepSettles(x, f, bound) & awayFromBreakpoints<bank, row>(x) &
                             awayFromBreakpoints<bank, row>(next) & (next >= range.low) &
                             (next <= range.high);
        return {next, settled};
    }

    static Landing one(double e, double start, Limits range, double tolerance) {
        const double term = termAt(start);
        const double x = halley(e, start, term);
        return newton(e, x, movedTerm(term, start, x), range, tolerance);
    }

    // The same for each reading of a lane, each step over the lane at once: the calls to exp
    // in a loop of their own keep the steps' loops free of calls, for the compiler to
    // vectorise.
    static void lane(Lane& lane, Limits range, double tolerance) {
        std::array<double, kBlock> terms{}, starts;
        if constexpr (withTerm)
            for (std::size_t j = 0; j < lane.size; ++j) terms[j] = termAt(lane.x[j]);
        for (std::size_t j = 0; j < lane.size; ++j) {
            starts[j] = lane.x[j];
            lane.x[j] = halley(lane.reading[j], lane.x[j], terms[j]);
        }
        if constexpr (withTerm)
            for (std::size_t j = 0; j < lane.size; ++j)
                terms[j] = movedTerm(terms[j], starts[j], lane.x[j]);
        for (std::size_t j = 0; j < lane.size; ++j) {
            const Landing landing = newton(lane.reading[j], lane.x[j], terms[j], range, tolerance);
            lane.x[j] = landing.x;
            lane.settled[j] = landing.settled;
        }
    }
};

template <const auto& bank, std::size_t... rows>
void laneIn(std::size_t row, Lane& lane, Limits range, double tolerance,
            std::index_sequence<rows...>) {
    ((row == rows ? SetSteps<bank, rows>::lane(lane, range, tolerance) : void()), ...);
}

// E(t) − e with its slope and curvature, its set found for t, for the bracketed solve.
template <const TypeTable* table>
ValueAndSlope offBy(double e, double t) {
    const ValueAndSlope emf = kForwardBank<table>.valueAndSlope(t);
    return {emf.value - e, emf.slope, emf.curvature};
}

// The standard inverse at e, or at the end of its readings nearest e.
template <const TypeTable* table>
double startFor(double e) {
    constexpr auto& inverse = kInverseBank<table>;
    return inverse.evaluate(std::clamp(e, double(inverse.low), double(inverse.high)));
}

template <const TypeTable* table>
double bracketed(double e, double start, Limits range, double tolerance) {
    return solveBracketed([e](double t) { return offBy<table>(e, t); }, range.low, range.high,
                          start, tolerance);
}

template <const auto& bank, std::size_t... rows>
Landing oneIn(std::size_t row, double e, double start, Limits range, double tolerance,
              std::index_sequence<rows...>) {
    Landing landing{};
    ((row == rows ? void(landing = SetSteps<bank, rows>::one(e, start, range, tolerance)) : void()),
     ...);
    return landing;
}

template <const TypeTable* table>
double temperature(double e, Limits range, double tolerance) {
    constexpr auto& forward = kForwardBank<table>;
    if (std::isnan(e)) return e;
    const double start = startFor<table>(e);
    const Landing landing = oneIn<forward>(forward.rowFor(start), e, start, range, tolerance,
                                           std::make_index_sequence<forward.coefficients.size()>());
    return landing.settled ? landing.x : bracketed<table>(e, start, range, tolerance);
}

// The readings of a block sorted into lanes by the set of their starts.
template <const TypeTable* table>
void solveBlock(std::span<double> readings, Limits range, double tolerance) {
    constexpr auto& forward = kForwardBank<table>;
    constexpr std::size_t sets = forward.coefficients.size();
    std::array<double, kBlock> starts;
    for (std::size_t i = 0; i < readings.size(); ++i) starts[i] = startFor<table>(readings[i]);
    std::array<std::size_t, kBlock> rows, slots;
    std::array<Lane, sets> lanes;
    for (std::size_t i = 0; i < readings.size(); ++i) {
        if (std::isnan(readings[i])) continue;
        rows[i] = forward.rowFor(starts[i]);
        Lane& lane = lanes[rows[i]];
        slots[i] = lane.size++;
        lane.reading[slots[i]] = readings[i];
        lane.x[slots[i]] = starts[i];
    }
    for (std::size_t row = 0; row < sets; ++row)
        laneIn<forward>(row, lanes[row], range, tolerance, std::make_index_sequence<sets>());
    for (std::size_t i = 0; i < readings.size(); ++i) {
        if (std::isnan(readings[i])) continue;
        const Lane& lane = lanes[rows[i]];
        readings[i] = lane.settled[slots[i]]
                          ? lane.x[slots[i]]
                          : bracketed<table>(readings[i], starts[i], range, tolerance);
    }
}

template <const TypeTable* table>
void temperatures(std::span<double> readings, Limits range, double tolerance) {
    for (std::size_t start = 0; start < readings.size(); start += kBlock)
        solveBlock<table>(readings.subspan(start, std::min(kBlock, readings.size() - start)), range,
                          tolerance);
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
