// SPDX-License-Identifier: MIT
#include "thermocouple/reference_function.h"

#include <limits>
#include <optional>

#include "thermocouple/horner.h"

namespace kelvora::thermocouple {
namespace {

// Finds the set covering a value in a type's table and evaluates its polynomial or derivative
// there, with no engine state involved.
constexpr double kNoSet = std::numeric_limits<double>::quiet_NaN();

const CoefficientSet* setFor(std::span<const CoefficientSet> sets, double value) {
    // Narrowed to float first, so a double that rounds onto a breakpoint counts as the breakpoint
    // itself.
    const std::optional<std::size_t> index = setIndexFor(sets, static_cast<float>(value));
    return index ? &sets[*index] : nullptr;
}

}  // namespace

double referenceEmf(const TypeTable& table, double t) {
    const CoefficientSet* set = setFor(table.forward, t);
    return set == nullptr ? kNoSet : emfOfSet(*set, table.writesExponential, t);
}

double referenceSlope(const TypeTable& table, double t) {
    const CoefficientSet* set = setFor(table.forward, t);
    if (set == nullptr) return kNoSet;
    const double slope = hornerSlope(set->coefficients, t);
    if (!table.writesExponential) return slope;
    const double d = t - type_k::kExponentialCentre;
    // Chain rule: a0·exp(a1·d²) has the slope of the term itself times 2·a1·d, which is 0 at d =
    // 0.
    return slope + exponentialTerm(set->exponential, t) * 2 * set->exponential.factor * d;
}

double referenceTemperature(const TypeTable& table, double e) {
    const CoefficientSet* set = setFor(table.inverse, e);
    return set == nullptr ? kNoSet : horner(set->coefficients, e);
}

}  // namespace kelvora::thermocouple
