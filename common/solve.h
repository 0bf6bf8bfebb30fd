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

// How far a last step may move x, relative to x (or to 1), for x to count as the root.
inline constexpr double kSettledStep = 1e-12;

// Whether Newton's step from x, where f has the value and slope of `fx` and |f''| ≤
// `curvatureBound` within 2|step| of x, lands within kSettledStep of f's root, so that no
// evaluation is needed to confirm it. Where 4·bound·|step| ≤ slope, f' stays above slope/2 over
// those 2|step| and f changes sign there, so its one root r lies within them; Taylor's remainder
// then puts x + step within 2·bound·step²/slope of r.
inline bool newtonStepSettles(double x, const ValueAndSlope& fx, double curvatureBound) {
    // Each test with no branch (std::max has one), for a loop of them the compiler vectorises.
    const double step = -fx.value / fx.slope;
    const double error = 2 * curvatureBound * step * step;
    const double settled = kSettledStep * fx.slope;
    return (fx.slope > 0) & (4 * curvatureBound * std::abs(step) <= fx.slope) &
           ((error <= settled) | (error <= settled * std::abs(x + step)));
}

// The x in [low, high] where the increasing-through-zero function f meets 0, f(x) giving its
// value and slope: Newton's steps from `start` (Halley's, which triple the digits, where f
// gives its curvature too), each kept inside the bracket that f's sign
// narrows (halved where a step would leave it), until |f(x)| ≤ tolerance and the next step
// would move x by less than kSettledStep of it (or of 1). A flat f turns a small |f| into a large
// error in x, so the step counts too: x is then good to every digit a readout shows.
// f(low) ≤ 0 ≤ f(high); where the root lies just beyond an end, that end. A last step beyond an
// end the bracket narrowed to gives x itself: across a jump in f (type K's 2 nV at 0 °C) the
// narrowed end may be far from 0. The steps one at a time, so that many solves can advance
// side by side, each as it would alone.
class BracketedSolve {
public:
    BracketedSolve(double low, double high, double start, double tolerance)
        : m_low(low),
          m_high(high),
          m_first(low),
          m_last(high),
          m_tolerance(tolerance),
          m_x(std::isfinite(start) ? std::clamp(start, low, high) : (low + high) / 2) {}

    double x() const { return m_x; }  // where f is wanted next; the root once done
    bool done() const { return m_done; }

    // Takes f at x().
    void step(const ValueAndSlope& fx) {
        constexpr int kMostSteps = 200;  // halving alone narrows any double bracket in about 60
        if (fx.value == 0) return finish(m_x);
        (fx.value < 0 ? m_low : m_high) = m_x;
        double next = fx.curvature == 0
                          ? m_x - fx.value / fx.slope
                          : m_x - 2 * fx.value * fx.slope /
                                      (2 * fx.slope * fx.slope - fx.value * fx.curvature);
        if (std::abs(fx.value) <= m_tolerance &&
            std::abs(next - m_x) <= kSettledStep * std::max(1.0, std::abs(m_x))) {
            const double kept = std::clamp(next, m_low, m_high);
            return finish(
                (kept == m_low && m_low != m_first) || (kept == m_high && m_high != m_last) ? m_x
                                                                                            : kept);
        }
        if (!std::isfinite(next) || next <= m_low || next >= m_high)
            next = m_low + (m_high - m_low) / 2;
        if (next == m_x) return finish(m_x);  // the bracket is as narrow as doubles allow
        m_x = next;
        m_done = ++m_steps == kMostSteps;
    }

private:
    void finish(double x) {
        m_x = x;
        m_done = true;
    }

    double m_low, m_high;
    double m_first, m_last;  // the ends as given
    double m_tolerance;
    double m_x;
    int m_steps = 0;
    bool m_done = false;
};

// The same solved at once; a template on f, so that its evaluation is inlined in the steps.
template <typename F>
requires std::same_as<std::invoke_result_t<F&, double>, ValueAndSlope>
double solveBracketed(F&& f, double low, double high, double start, double tolerance) {
    BracketedSolve solve(low, high, start, tolerance);
    while (!solve.done()) solve.step(f(solve.x()));
    return solve.x();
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
