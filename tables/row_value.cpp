// SPDX-License-Identifier: MIT
#include "tables/row_value.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <optional>

#include "common/field_value.h"

namespace kelvora::table {
namespace {

constexpr double kPowers[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8, 1e9,
                              1e10, 1e11, 1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18};
constexpr std::uint64_t kSmallest = 100'000'000'000'000;  // 15 digits

// A magnitude at 15 significant digits: digits × 10^(exponent − 14), `digits` of 15 figures.
struct FifteenDigits {
    std::uint64_t digits;
    int exponent;  // of the first digit, −4 to 14
};

// What to_chars(general, 15), printf's %.15g, rounds a magnitude to when it writes it without
// an exponent (1e-4 ≤ magnitude < 1e15), found by rounding the magnitude scaled to 15 integer
// digits: a row value costs a quarter as much. None where the scaled value lies too near a
// halfway point for its one rounding to be sure of the digits, or outside those magnitudes.
std::optional<FifteenDigits> fifteenDigitsQuickly(double magnitude) {
    if (!(magnitude >= 1e-4 && magnitude < 1e15)) return std::nullopt;
    // The decimal exponent of the first digit, from the binary one and so at most one off, and
    // the value scaled to 15 integer digits by an exact power of ten: one rounding.
    constexpr double kDecimalsPerBit = 0.301029995663981195;  // log10(2)
    int exponent = std::clamp(int(std::floor(std::ilogb(magnitude) * kDecimalsPerBit)), -4, 14);
    double scaled = magnitude * kPowers[14 - exponent];
    if (scaled < double(kSmallest) && exponent > -4)
        scaled = magnitude * kPowers[14 - --exponent];
    else if (scaled >= double(10 * kSmallest) && exponent < 14)
        scaled = magnitude * kPowers[14 - ++exponent];
    if (!(scaled >= double(kSmallest) && scaled < double(10 * kSmallest))) return std::nullopt;
    // The rounding is at most half a unit in the last place of `scaled`.
    const double fraction = scaled - std::floor(scaled);
    if (std::fabs(fraction - 0.5) <= (std::nextafter(scaled, INFINITY) - scaled) / 2)
        return std::nullopt;
    std::uint64_t digits = std::uint64_t(std::llround(scaled));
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
    if (const auto decimal = fifteenDigitsQuickly(std::fabs(value)))
        return {text.data(), std::size_t(written(*decimal, value < 0, text.data()) - text.data())};
    const auto result = std::to_chars(text.data(), text.data() + text.size(), value,
                                      std::chars_format::general, 15);
    return {text.data(), std::size_t(result.ptr - text.data())};
}

std::string rowValueText(double value) {
    RowText text;
    return std::string(rowValueText(value, text));
}

double rowValueRead(double value) {
    if (const auto decimal = fifteenDigitsQuickly(std::fabs(value))) {
        // The text's value is digits / 10^(14 − exponent). Both are exact doubles (the digits
        // stay below 2^53, the power at most 10^18, below 10^22), so the one division rounds
        // that value correctly, to nearest, ties to even: the double from_chars reads from the
        // text, and so the field. The sign is exact too.
        const double magnitude = double(decimal->digits) / kPowers[14 - decimal->exponent];
        return value < 0 ? -magnitude : magnitude;
    }
    RowText text;
    return fieldValue(rowValueText(value, text));
}

}  // namespace kelvora::table
