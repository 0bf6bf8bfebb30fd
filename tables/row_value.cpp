// SPDX-License-Identifier: MIT
#include "tables/row_value.h"

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <optional>

#include "common/field_value.h"
#include "common/fixed_format.h"

namespace kelvora::table {
namespace {

constexpr double kPowers[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8, 1e9,
                              1e10, 1e11, 1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18};
// The same as whole numbers, for the first column's rounding.
constexpr auto kWholePowers = [] {
    std::array<std::uint64_t, std::size(kPowers)> powers{};
    std::uint64_t power = 1;
    for (std::uint64_t& p : powers) p = power, power *= 10;
    return powers;
}();
constexpr std::uint64_t kSmallest = 100'000'000'000'000;  // 15 digits
constexpr std::uint64_t kFractionBits = (std::uint64_t(1) << 52) - 1;
constexpr std::uint64_t kHiddenBit = std::uint64_t(1) << 52;

// A magnitude at 15 significant digits: digits × 10^(exponent − 14), `digits` of 15 figures.
struct FifteenDigits {
    std::uint64_t digits;
    int exponent;  // of the first digit, −4 to 14
};

// A 128-bit whole number, for a double's significand times a power of ten (GCC and Clang).
__extension__ using Wide = unsigned __int128;

// What to_chars(general, 15), printf's %.15g, rounds a magnitude to when it writes it without
// an exponent (1e-4 ≤ magnitude < 1e15): the magnitude times the power of ten that gives it 15
// integer digits, in whole numbers and so exactly, rounded to nearest. None outside those
// magnitudes, or exactly halfway, where to_chars decides.
std::optional<FifteenDigits> fifteenDigits(double magnitude) {
    if (!(magnitude >= 1e-4 && magnitude < 1e15)) return std::nullopt;
    // The magnitude is significand / 2^shift exactly (a normal double), with a shift of 3 to 66.
    const std::uint64_t bits = std::bit_cast<std::uint64_t>(magnitude);
    const int binary = int(bits >> 52) - 1023;
    const std::uint64_t significand = (bits & kFractionBits) | kHiddenBit;
    const int shift = 52 - binary;
    // The decimal exponent of the first digit, from the binary one: at most one too small.
    // 1233 / 4096 is log10(2) closely enough that the shift floors like the product does.
    int exponent = std::max((binary * 1233) >> 12, -4);
    // Below 2^53 · 10^18 < 2^113.
    const auto times = [significand](int power) { return Wide(significand) * kWholePowers[power]; };
    Wide scaled = times(14 - exponent);
    if ((scaled >> shift) >= 10 * kSmallest) scaled = times(14 - ++exponent);
    std::uint64_t digits = std::uint64_t(scaled >> shift);
    const Wide rest = scaled & ((Wide(1) << shift) - 1);
    const Wide half = Wide(1) << (shift - 1);
    if (rest == half) return std::nullopt;
    digits += rest > half;
    if (digits == 10 * kSmallest) digits = kSmallest, ++exponent;  // rounded up to 10^15
    if (exponent > 14) return std::nullopt;
    return FifteenDigits{digits, exponent};
}

// The digits as %.15g writes them: without trailing zeros after the point. Into `text` (room
// for 24), its end returned.
char* written(FifteenDigits decimal, bool negative, char* text) {
    char figures[15];
    std::uint64_t digits = decimal.digits;
    for (int i = 14; i >= 0; --i, digits /= 10) figures[i] = char('0' + digits % 10);
    int last = 14;
    const int beforePoint = std::max(decimal.exponent + 1, 0);
    while (last >= beforePoint && figures[last] == '0') --last;
    char* out = text;
    if (negative) *out++ = '-';
    if (decimal.exponent < 0) {
        *out++ = '0';
        *out++ = '.';
        for (int i = -1; i > decimal.exponent; --i) *out++ = '0';
        return std::copy(figures, figures + last + 1, out);
    }
    out = std::copy(figures, figures + beforePoint, out);
    if (last >= beforePoint) {
        *out++ = '.';
        out = std::copy(figures + beforePoint, figures + last + 1, out);
    }
    return out;
}

}  // namespace

std::string_view rowValueText(double value, RowText& text) {
    if (const auto decimal = fifteenDigits(std::fabs(value)))
        return {text.data(), std::size_t(written(*decimal, value < 0, text.data()) - text.data())};
    const auto result = std::to_chars(text.data(), text.data() + text.size(), value,
                                      std::chars_format::general, 15);
    return {text.data(), std::size_t(result.ptr - text.data())};
}

std::string rowValueText(double value) {
    RowText text;
    return std::string(rowValueText(value, text));
}

namespace {

// The double the text's value rounds to: digits / 10^(14 − exponent). Both are exact doubles
// (the digits stay below 2^53, the power at most 10^18, below 10^22), so the one division
// rounds that value correctly, to nearest, ties to even: the double from_chars reads from the
// text, and so the field. The sign is exact too.
double readBack(FifteenDigits decimal, bool negative) {
    const double magnitude = double(decimal.digits) / kPowers[14 - decimal.exponent];
    return negative ? -magnitude : magnitude;
}

// formatFixed's text from the 15 digits: rounded half away from zero to `decimals` places, in
// whole numbers, so exactly.
std::string fixedText(FifteenDigits decimal, bool negative, int decimals) {
    // The digits dropped below the last decimal: at most 18, as the exponent is at least −4;
    // none, and zeros added, at most 4 (below 10^19) for the largest values.
    const int dropped = 14 - decimal.exponent - decimals;
    std::uint64_t units = decimal.digits;
    if (dropped <= 0) {
        units *= kWholePowers[-dropped];
    } else {
        const std::uint64_t unit = kWholePowers[dropped];
        units = units / unit + (units % unit >= unit / 2);
    }
    char text[kFixedUnitsRoom];
    return std::string(text, writeFixedUnits(units, negative, decimals, text));
}

}  // namespace

double rowValueRead(double value) {
    if (const auto decimal = fifteenDigits(std::fabs(value))) return readBack(*decimal, value < 0);
    RowText text;
    return fieldValue(rowValueText(value, text));
}

RowValue rowValue(double value, int decimals) {
    const auto decimal = fifteenDigits(std::fabs(value));
    if (!decimal || decimals < 0 || decimals > 4)
        return {rowValueRead(value), formatFixed(value, decimals)};
    return {readBack(*decimal, value < 0), fixedText(*decimal, value < 0, decimals)};
}

}  // namespace kelvora::table
