// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>
#include <span>
#include <utility>

#include "thermocouple/set_bank.h"

// A block of values through a bank at once, for the span functions of both the reference
// functions and the exact inverse. A block whose values all lie in one set, as in sorted input,
// goes through that set's own loop, with its coefficients as constants, the others with each
// value's coefficients chosen by selects. Both loops are vector loops (omp simd: the lanes
// compute what one value alone would, operation for operation, so the bits are the same).
namespace kelvora::thermocouple {

// Values are taken in blocks of this many: a block's work fits the first-level cache.
inline constexpr std::size_t kBlock = 64;

// A span function compiled once more for each of the wider vectors, AVX2's and AVX-512's, the
// widest the processor has chosen as the library loads (GCC's target clones on ELF), so that
// one x86-64 binary runs everywhere; everything it calls is inlined into each copy. Each lane
// still rounds each operation as the scalar functions do (nothing is fused: the library is built
// so), so every path gives the same bits.
#if defined(__GNUC__) && !defined(__clang__) && defined(__x86_64__) && defined(__ELF__)
#define KELVORA_EACH_VECTOR_WIDTH \
    __attribute__((target_clones("default", "avx2", "avx512f"), flatten))
#else
#define KELVORA_EACH_VECTOR_WIDTH
#endif

template <const auto& bank, std::size_t row, class Step>
void inOneSet(std::size_t size, Step step) {
    constexpr auto choose = bank.rowChooser(row);
#pragma omp simd
    for (std::size_t i = 0; i < size; ++i) step(choose, i);
}

template <const auto& bank, class Step, std::size_t... rows>
void inSetOf(std::size_t row, std::size_t size, Step step, std::index_sequence<rows...>) {
    ((row == rows ? inOneSet<bank, rows>(size, step) : void()), ...);
}

// step(choose, i) with the chooser of the set that takes `key`. A function of its own, so that
// the chooser is not written in the loop's body: OpenMP would keep each lane's copy in memory,
// which would leave the loop scalar.
template <const auto& bank, class Step>
void stepInSetOf(double key, const Step& step, std::size_t i) {
    step(bank.chooserFor(key), i);
}

// step(choose, i) for each i of a block (at least one value), `choose` giving the coefficients of
// the set that takes keys[i] (SetBank's choosers).
template <const auto& bank, class Step>
void inSetsOf(std::span<const double> keys, Step step) {
    const std::size_t first = bank.rowFor(keys[0]);
    std::size_t others = 0;  // values in another set than the first's
#pragma omp simd reduction(+ : others)
    for (std::size_t i = 0; i < keys.size(); ++i) others += bank.rowFor(keys[i]) != first;
    if (others == 0)
        return inSetOf<bank>(first, keys.size(), step,
                             std::make_index_sequence<bank.coefficients.size()>());
#pragma omp simd
    for (std::size_t i = 0; i < keys.size(); ++i) stepInSetOf<bank>(keys[i], step, i);
}

// Each value of a block (at least one) in place through `bank`; NaN stays NaN.
template <const auto& bank>
void evaluateBlock(std::span<double> values) {
    inSetsOf<bank>(values, [values](const auto& choose, std::size_t i) {
        values[i] = bank.evaluateWith(choose, values[i]);
    });
}

}  // namespace kelvora::thermocouple
