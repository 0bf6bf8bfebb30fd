// SPDX-License-Identifier: MIT
#pragma once

#include <algorithm>
#include <cmath>
#include <concepts>
#include <type_traits>

namespace kelvora {

// A function's value and its slope at one x, and where it has one, its curvature (f'').
struct ValueAndSlope {
    double value;
    double slope;
    double curvature = 0;  // 0 takes Newton's step, any other Halley's
};

// The x in [low, high] where the increasing-through-zero function f meets 0, f(x) giving its
// value and slope: Newton's steps from `start` (Halley's, which triple the digits, where f
// gives its curvature too), each kept inside the bracket that f's sign
// narrows (halved where a step would leave it), until |f(x)| ≤ tolerance and the next step
// would move x by less than 1e-12 of it (or of 1). A flat f turns a small |f| into a large
// error in x, so the step counts too: x is then good to every digit a readout shows.
// f(low) ≤ 0 ≤ f(high); where the root lies just beyond an end, that end. A last step beyond an
// end the bracket narrowed to gives x itself: across a jump in f (type K's 2 nV at 0 °C) the
// narrowed end may be far from 0. A template on f, so that its evaluation is inlined in the
// steps.
template <typename F>
requires std::same_as<std::invoke_result_t<F&, double>, ValueAndSlope>
double solveBracketed(F&& f, double low, double high, double start, double tolerance) {
    constexpr int kMostSteps = 200;  // halving alone narrows any double bracket in about 60
    constexpr double kSettled = 1e-12;
    const double first = low, last = high;
    double x = std::isfinite(start) ? std::clamp(start, low, high) : (low + high) / 2;
    for (int step = 0; step < kMostSteps; ++step) {
        const ValueAndSlope fx = f(x);
        if (fx.value == 0) return x;
        (fx.value < 0 ? low : high) = x;
        double next =
            fx.curvature == 0
                ? x - fx.value / fx.slope
                : x - 2 * fx.value * fx.slope / (2 * fx.slope * fx.slope - fx.value * fx.curvature);
        if (std::abs(fx.value) <= tolerance &&
            std::abs(next - x) <= kSettled * std::max(1.0, std::abs(x))) {
            const double kept = std::clamp(next, low, high);
            return (kept == low && low != first) || (kept == high && high != last) ? x : kept;
        }
        if (!std::isfinite(next) || next <= low || next >= high) next = low + (high - low) / 2;
        if (next == x) return x;  // the bracket is as narrow as doubles allow
        x = next;
    }
    return x;
}

// The same for an f without a slope of its own: a central difference takes its place.
template <typename F>
requires std::convertible_to < std::invoke_result_t<F&, double>,
double > double solveBracketed(F&& f, double low, double high, double start, double tolerance) {
    const auto withSlope = [&f](double x) {
        const double h = 1e-6 * std::max(1.0, std::abs(x));
        return ValueAndSlope{f(x), (f(x + h) - f(x - h)) / (2 * h)};
    };
    return solveBracketed(withSlope, low, high, start, tolerance);
}

}  // namespace kelvora
