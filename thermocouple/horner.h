// SPDX-License-Identifier: MIT
#pragma once

#include <span>

#include "thermocouple/coefficient_set.h"
#include "thermocouple/coefficients/type_k.h"
#include "thermocouple/lane_exp.h"

// One coefficient set in Horner's form: the library's reference functions and the panels'
// quick evaluation, which the registers' sum of pow terms overrules near a printed step.
namespace kelvora::thermocouple {

inline double horner(std::span<const double> c, double x) {
    double sum = 0.0;
    for (std::size_t i = c.size(); i-- > 0;) sum = sum * x + c[i];
    return sum;
}

// d/dx of the polynomial with coefficients c.
inline double hornerSlope(std::span<const double> c, double x) {
    double sum = 0.0;
    for (std::size_t i = c.size(); i-- > 1;) sum = sum * x + double(i) * c[i];
    return sum;
}

// Type K's a0·exp(a1·(t − a2)²) above 0 °C; 0 for every other set. By laneExp, so that a span
// of values computes it in vector instructions and gives each value's own bits.
inline double exponentialTerm(const ExponentialTerm& term, double t) {
    const double d = t - type_k::kExponentialCentre;
    return term.amplitude * laneExp(d * d * term.factor);
}

// E(t) of one forward set, with the exponential term where the type has one.
inline double emfOfSet(const CoefficientSet& set, bool withExponential, double t) {
    const double polynomial = horner(set.coefficients, t);
    return withExponential ? polynomial + exponentialTerm(set.exponential, t) : polynomial;
}

}  // namespace kelvora::thermocouple
