// SPDX-License-Identifier: MIT
#include "thermocouple/span_evaluation.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <utility>

#include "common/offset_reading.h"
#include "thermocouple/set_bank.h"

namespace kelvora::thermocouple {
namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// Values are taken in blocks; a block whose values all lie in one set, as in sorted input, is
// evaluated by that set's own loop, with its coefficients as constants, the others with each
// value's coefficients chosen by selects. Both loops are vector loops (omp simd: the lanes
// compute what one value alone would, operation for operation, so the bits are the same).
constexpr std::size_t kBlock = 64;

template <const auto& bank, std::size_t row>
void inOneSet(std::span<double> values) {
#pragma omp simd
    for (std::size_t i = 0; i < values.size(); ++i) values[i] = bank.evaluateIn(row, values[i]);
}

template <const auto& bank, std::size_t... rows>
void inSetOf(std::size_t row, std::span<double> values, std::index_sequence<rows...>) {
    ((row == rows ? inOneSet<bank, rows>(values) : void()), ...);
}

// Each value in place through `bank`; NaN stays NaN.
template <const auto& bank>
void evaluateBlock(std::span<double> values) {
    const std::size_t first = bank.rowFor(values[0]);
    std::size_t others = 0;  // values in another set than the first's
#pragma omp simd reduction(+ : others)
    for (std::size_t i = 0; i < values.size(); ++i) others += bank.rowFor(values[i]) != first;
    if (others == 0)
        return inSetOf<bank>(first, values, std::make_index_sequence<bank.coefficients.size()>());
#pragma omp simd
    for (std::size_t i = 0; i < values.size(); ++i) values[i] = bank.evaluateChosen(values[i]);
}

// The span loops compiled once more for each of the wider vectors, AVX2's and AVX-512's, the
// widest the processor has chosen as the library loads (GCC's target clones on ELF), so that
// one x86-64 binary runs everywhere. Each lane still rounds each operation as the scalar
// functions do (nothing is fused: the library is built so), so every path gives the same bits.
#if defined(__GNUC__) && !defined(__clang__) && defined(__x86_64__) && defined(__ELF__)
#define KELVORA_EACH_VECTOR_WIDTH \
    __attribute__((target_clones("default", "avx2", "avx512f"), flatten))
#else
#define KELVORA_EACH_VECTOR_WIDTH
#endif

// A value outside the limits goes through the bank as NaN, which gives NaN.
template <const TypeTable* table>
KELVORA_EACH_VECTOR_WIDTH void emfs(std::span<const double> t, Limits within, double offset,
                                    std::span<double> out) {
    for (std::size_t start = 0; start < t.size(); start += kBlock) {
        const std::span<double> block = out.subspan(start, std::min(kBlock, t.size() - start));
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
    return kBanked.at(std::size_t(&type - kThermocoupleTypes.data()));
}

}  // namespace kelvora::thermocouple
