// SPDX-License-Identifier: MIT
#include "thermocouple/span_evaluation.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <utility>

#include "common/offset_reading.h"
#include "thermocouple/bank_block.h"

namespace kelvora::thermocouple {
namespace {

// Converts spans block by block: each block of inputs is screened into the output, with NaN for
// values outside the limits, and the type's bank then evaluates it in place. One pair of functions
// is instantiated per catalogue row, and a row's position in the catalogue selects its pair.
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// A value outside the limits goes through the bank as NaN, which gives NaN.
template <const TypeTable* table>
KELVORA_EACH_VECTOR_WIDTH void emfs(std::span<const double> t, Limits within, double offset,
                                    std::span<double> out) {
    for (std::size_t start = 0; start < t.size(); start += kBlock) {
        // The last block takes what remains; `out` must be at least as long as `t`.
        const std::span<double> block = out.subspan(start, std::min(kBlock, t.size() - start));
        // Element i is read before it is overwritten, which is what lets `out` be the input
        // itself.
        for (std::size_t i = 0; i < block.size(); ++i)
            block[i] = within.contains(t[start + i]) ? t[start + i] : kNaN;
        evaluateBlock<kForwardBank<table>>(block);
        for (double& e : block) e -= offset;
    }
}

template <const TypeTable* table>
KELVORA_EACH_VECTOR_WIDTH void temperatures(std::span<const double> e, double offset, Limits within,
                                            std::span<double> out) {
    for (std::size_t start = 0; start < e.size(); start += kBlock) {
        const std::span<double> block = out.subspan(start, std::min(kBlock, e.size() - start));
        for (std::size_t i = 0; i < block.size(); ++i) {
            // The limits judge the sum, not the reading: e = -1 with offset 2 is checked as 1.
            const double total = withOffset(e[start + i], offset, within);
            block[i] = within.contains(total) ? total : kNaN;
        }
        evaluateBlock<kInverseBank<table>>(block);
    }
}

template <std::size_t... rows>
constexpr std::array<BankedFunctions, sizeof...(rows)> everyType(std::index_sequence<rows...>) {
    return {BankedFunctions{&emfs<kThermocoupleTypes[rows].coefficients>,
                            &temperatures<kThermocoupleTypes[rows].coefficients>}...};
}

constexpr auto kBanked = everyType(std::make_index_sequence<kThermocoupleTypes.size()>());

}  // namespace

const BankedFunctions& bankedFunctions(const ThermocoupleType& type) {
    // The index comes from the address, so `type` must be the catalogue's own element, not a copy.
    return kBanked.at(std::size_t(&type - kThermocoupleTypes.data()));
}

}  // namespace kelvora::thermocouple
