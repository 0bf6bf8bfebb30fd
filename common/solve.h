// SPDX-License-Identifier: MIT
#pragma once

#include <functional>

namespace kelvora {

// The x in [low, high] where the increasing-through-zero function f meets 0: Newton's steps
// from `start`, with a central-difference slope, each kept inside the bracket that f's sign
// narrows (halved where a step would leave it), until |f(x)| ≤ tolerance and the next step
// would move x by less than 1e-12 of it (or of 1). A flat f turns a small |f| into a large
// error in x, so the step counts too: x is then good to every digit a readout shows.
// f(low) ≤ 0 ≤ f(high); where the root lies just beyond an end, that end.
double solveBracketed(const std::function<double(double)>& f, double low, double high, double start,
                      double tolerance);

}  // namespace kelvora
