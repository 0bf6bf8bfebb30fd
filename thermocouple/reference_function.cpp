// SPDX-License-Identifier: MIT
#include "thermocouple/reference_function.h"

#include <cmath>
#include <limits>
#include <optional>

#include "thermocouple/coefficients/type_k.h"

namespace kelvora::thermocouple {
namespace {

constexpr double kNoSet = std::numeric_limits<double>::quiet_NaN();

const CoefficientSet* setFor(std::span<const CoefficientSet> sets, double value) {
    const std::optional<std::size_t> index = setIndexFor(sets, static_cast<float>(value));
    return index ? &sets[*index] : nullptr;
}

double horner(std::span<const double> c, double x) {
    double sum = 0.0;
    for (std::size_t i = c.size(); i-- > 0;) sum = sum * x + c[i];
    return sum;
}

// d/dx of the polynomial with coefficients c, in Horner form.
double hornerSlope(std::span<const double> c, double x) {
    double sum = 0.0;
    for (std::size_t i = c.size(); i-- > 1;) sum = sum * x + double(i) * c[i];
    return sum;
}

// Type K's a0·exp(a1·(t − a2)²) above 0 °C; 0 for every other set.
double exponential(const CoefficientSet& set, double t) {
    const double d = t - type_k::kExponentialCentre;
    return set.exponential.amplitude * std::exp(d * d * set.exponential.factor);
}

}  // namespace

double referenceEmf(const TypeTable& table, double t) {
    const CoefficientSet* set = setFor(table.forward, t);
    if (set == nullptr) return kNoSet;
    const double polynomial = horner(set->coefficients, t);
    return table.writesExponential ? polynomial + exponential(*set, t) : polynomial;
}

double referenceSlope(const TypeTable& table, double t) {
    const CoefficientSet* set = setFor(table.forward, t);
    if (set == nullptr) return kNoSet;
    const double slope = hornerSlope(set->coefficients, t);
    if (!table.writesExponential) return slope;
    const double d = t - type_k::kExponentialCentre;
    return slope + exponential(*set, t) * 2 * set->exponential.factor * d;
}

double referenceTemperature(const TypeTable& table, double e) {
    const CoefficientSet* set = setFor(table.inverse, e);
    return set == nullptr ? kNoSet : horner(set->coefficients, e);
}

}  // namespace kelvora::thermocouple
