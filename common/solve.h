// SPDX-License-Identifier: MIT
#pragma once

#include <functional>

namespace kelvora {

// The x in [low, high] where the increasing-through-zero function f meets 0, to |f(x)| ≤
// tolerance: Newton's steps from `start`, with a central-difference slope, each kept inside the
// bracket that f's sign narrows (halved where a step would leave it). f(low) ≤ 0 ≤ f(high).
double solveBracketed(const std::function<double(double)>& f, double low, double high, double start,
                      double tolerance);

}  // namespace kelvora
