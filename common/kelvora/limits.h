// SPDX-License-Identifier: MIT
#pragma once

namespace kelvora {

// A closed range of a physical value; a NaN lies in none.
struct Limits {
    double low;
    double high;
    constexpr bool contains(double v) const { return v >= low && v <= high; }
};

}  // namespace kelvora
