// SPDX-License-Identifier: MIT
#include "thermocouple/thermocouple_engine.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "thermocouple/thermocouple_catalogue.h"

namespace kelvora::thermocouple {
namespace {

// Writes a set from index 0 up and zeroes every higher register of the same direction.
template <std::size_t N>
void write(std::array<double, N>& bank, std::span<const double> coefficients) {
    // The copy has no bounds check, so a set must not hold more coefficients than the bank: 15
    // forward, 11 inverse.
    const auto end = std::copy(coefficients.begin(), coefficients.end(), bank.begin());
    // The evaluators sum a fixed number of registers whatever the set's length, so a higher
    // coefficient left from a longer set would add a false term.
    std::fill(end, bank.end(), 0.0);
}

// Sum of coef[i]·x^i for i = 0..count-1 in ascending order, each power by pow on its own.
template <std::size_t N>
double ascendingSum(const std::array<double, N>& coef, double x, std::size_t count) {
    double sum = 0.0;
    // pow(0, 0) is 1, so at x = 0 the sum is coef[0].
    for (std::size_t i = 0; i < count; ++i) sum += coef[i] * std::pow(x, static_cast<double>(i));
    return sum;
}

}  // namespace

// ConvertDirection must be set before this call, since load() picks the forward or inverse sets by
// it.
void ThermocoupleEngine::SelectType(float value, std::string_view typeLetter) {
    if (const ThermocoupleType* type = findThermocoupleType(typeLetter))
        load(*type->coefficients, value);
}

void ThermocoupleEngine::load(const TypeTable& table, float value) {
    const bool forward = m_registers.ConvertDirection == "t2e";
    const std::span<const CoefficientSet> sets = forward ? table.forward : table.inverse;
    const std::optional<std::size_t> index = setIndexFor(sets, value);
    if (!index) return;  // outside every range: the previous set stays
    const CoefficientSet& set = sets[*index];
    if (!forward) {
        write(m_registers.InverseCoef, set.coefficients);
        // Points into the table's own sets, not to a copy, so the table must outlive its use here.
        m_loadedInverse = &set;
        return;
    }
    write(m_registers.ForwardCoef, set.coefficients);
    m_loadedForward = &set;
    // Other tables leave both exponential registers as they were; GetE never reads them.
    if (table.writesExponential) {
        m_registers.KExpAmplitude = set.exponential.amplitude;
        m_registers.KExpFactor = set.exponential.factor;
    }
}

void ThermocoupleEngine::TypeS(float value) { SelectType(value, "S"); }
void ThermocoupleEngine::TypeR(float value) { SelectType(value, "R"); }
void ThermocoupleEngine::TypeB(float value) { SelectType(value, "B"); }
void ThermocoupleEngine::TypeK(float value) { SelectType(value, "K"); }
void ThermocoupleEngine::TypeN(float value) { SelectType(value, "N"); }
void ThermocoupleEngine::TypeE(float value) { SelectType(value, "E"); }
void ThermocoupleEngine::TypeJ(float value) { SelectType(value, "J"); }
void ThermocoupleEngine::TypeT(float value) { SelectType(value, "T"); }

double ThermocoupleEngine::GetE(double t) const {
    return ascendingSum(m_registers.ForwardCoef, t, 15);
}

double ThermocoupleEngine::GetEK(double t) const {
    // Sums c0 to c13 only; register 14 is not read here.
    const double polynomial = ascendingSum(m_registers.ForwardCoef, t, 14);
    const double d = t - type_k::kExponentialCentre;
    const double q = std::pow(d, 2.0);
    const double x = q * m_registers.KExpFactor;
    // With both exponential registers 0 this is 0 · exp(0) = 0, which leaves the polynomial alone.
    const double term = m_registers.KExpAmplitude * std::exp(x);
    return polynomial + term;
}

double ThermocoupleEngine::GetTe(double e) const {
    // d10 is added last, after the ascending sum of d0..d9.
    const double sum = ascendingSum(m_registers.InverseCoef, e, 10);
    // Floating-point sums depend on their order, so moving d10 into the loop's count could change
    // the last digits.
    return sum + std::pow(e, 10.0) * m_registers.InverseCoef[10];
}

}  // namespace kelvora::thermocouple
