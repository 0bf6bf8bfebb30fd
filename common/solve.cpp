// SPDX-License-Identifier: MIT
#include "common/solve.h"

#include <algorithm>
#include <cmath>

namespace kelvora {

// Finds the root of an increasing f by Newton's steps, halving the bracket that f's sign narrows
// where a step would leave it. The slope is a central difference, so a step can call f three
// times, and x ± h may lie just outside [low, high].
double solveBracketed(const std::function<double(double)>& f, double low, double high, double start,
                      double tolerance) {
    constexpr int kMostSteps = 200;  // halving alone narrows any double bracket in about 60
    constexpr double kSettled = 1e-12;
    double x = std::isfinite(start) ? std::clamp(start, low, high) : (low + high) / 2;
    for (int step = 0; step < kMostSteps; ++step) {
        const double fx = f(x);
        if (fx == 0) return x;
        (fx < 0 ? low : high) = x;
        const double h = 1e-6 * std::max(1.0, std::abs(x));
        const double slope = (f(x + h) - f(x - h)) / (2 * h);
        double next = x - fx / slope;
        if (std::abs(fx) <= tolerance &&
            std::abs(next - x) <= kSettled * std::max(1.0, std::abs(x)))
            return std::clamp(next, low, high);
        // A zero slope also ends up here: fx / 0 is infinite, and the midpoint replaces it.
        if (!std::isfinite(next) || next <= low || next >= high) next = low + (high - low) / 2;
        if (next == x) return x;  // the bracket is as narrow as doubles allow
        x = next;
    }
    return x;
}

}  // namespace kelvora
