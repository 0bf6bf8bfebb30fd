// SPDX-License-Identifier: MIT
#include "thermocouple/span_evaluation.h"

#include <limits>
#include <utility>

#include "common/solve.h"
#include "thermocouple/set_bank.h"

namespace kelvora::thermocouple {
namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// A value outside the limits goes through the bank as NaN, its row of NaN: no branch.
template <const TypeTable* table>
void emfs(std::span<const double> t, Limits within, double offset, std::span<double> out) {
    for (std::size_t i = 0; i < t.size(); ++i)
        out[i] = kForwardBank<table>.evaluate(within.contains(t[i]) ? t[i] : kNaN) - offset;
}

template <const TypeTable* table>
void temperatures(std::span<const double> e, double offset, Limits within, std::span<double> out) {
    for (std::size_t i = 0; i < e.size(); ++i) {
        const double total = e[i] + offset;
        out[i] = kInverseBank<table>.evaluate(within.contains(total) ? total : kNaN);
    }
}

template <const TypeTable* table>
double solvedTemperature(double e, Limits range, double start, double tolerance) {
    const auto offBy = [e](double t) {
        const ValueAndSlope emf = kForwardBank<table>.valueAndSlope(t);
        return ValueAndSlope{emf.value - e, emf.slope};
    };
    return solveBracketed(offBy, range.low, range.high, start, tolerance);
}

template <std::size_t... rows>
constexpr std::array<BankedFunctions, sizeof...(rows)> everyType(std::index_sequence<rows...>) {
    return {BankedFunctions{&emfs<kThermocoupleTypes[rows].coefficients>,
                            &temperatures<kThermocoupleTypes[rows].coefficients>,
                            &solvedTemperature<kThermocoupleTypes[rows].coefficients>}...};
}

constexpr auto kBanked = everyType(std::make_index_sequence<kThermocoupleTypes.size()>());

}  // namespace

const BankedFunctions& bankedFunctions(const ThermocoupleType& type) {
    return kBanked.at(std::size_t(&type - kThermocoupleTypes.data()));
}

}  // namespace kelvora::thermocouple
