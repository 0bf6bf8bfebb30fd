#pragma once

#include <span>

namespace kelvora::thermocouple {

// A loader's test for one set. The value and the breakpoints are singles: a breakpoint is its
// decimal constant rounded to float (1064.18 is compared as 1064.1800537109375).
struct Interval {
    float low;
    bool lowIncluded;
    float high;
    bool highIncluded;

    constexpr bool contains(float v) const {
        return (lowIncluded ? v >= low : v > low) && (highIncluded ? v <= high : v < high);
    }
};

// a0 and a1 of type K's a0·exp(a1·(t − a2)²) above 0 °C.
struct ExponentialTerm {
    double amplitude = 0.0;
    double factor = 0.0;
};

// One published polynomial: c_i of E(t) or d_i of t(E), from the constant term up.
struct CoefficientSet {
    Interval range;
    std::span<const double> coefficients;
    ExponentialTerm exponential{};  // read only where the type writes the exponential registers
};

struct TypeTable {
    const char* letter;
    std::span<const CoefficientSet> forward;  // t in °C
    std::span<const CoefficientSet> inverse;  // E in mV
    bool writesExponential;                   // type K only
};

}  // namespace kelvora::thermocouple
