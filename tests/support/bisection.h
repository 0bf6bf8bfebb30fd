// SPDX-License-Identifier: MIT
#pragma once

#include <cmath>

namespace kelvora::test {

// The double a with g(a) false and g(next double after a) true, for g false at `low` and true
// at `high`: where a printed value steps, to the last double.
template <typename Predicate>
double lastBefore(double low, double high, Predicate&& g) {
    while (std::nextafter(low, high) != high) {
        const double middle = low + (high - low) / 2;
        (g(middle) ? high : low) = middle;
    }
    return low;
}

}  // namespace kelvora::test
