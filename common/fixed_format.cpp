// SPDX-License-Identifier: MIT
#include "common/fixed_format.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <iterator>
#include <string_view>

namespace kelvora {
namespace {

constexpr int kSignificantDigits = 15;

// Adds one unit in the last place of a run of decimal digits; true when it carried out.
bool incrementDigits(char* first, char* last) {
    while (last != first) {
        --last;
        if (*last != '9') {
            ++*last;
            return false;
        }
        *last = '0';
    }
    return true;
}

// The same text, when `value` lies far enough from a halfway point of its last decimal that
// the 15-digit step cannot move it across one: the correctly rounded decimals then are the
// answer, the value scaled to whole units of its last decimal and rounded once. Written into
// `text`, its end returned; nullptr when the value is too near, or too large for 15 digits to
// reach its decimals.
char* farFromHalfway(double value, int decimals, char* text, char* room) {
    constexpr double kPowers[] = {1, 10, 100, 1000, 10000};
    if (decimals < 0 || decimals > 4) return nullptr;
    const double scaled = std::fabs(value) * kPowers[decimals];
    constexpr double kLargest = 1e13;  // below it, the decimals lie within the 15 digits
    if (!(scaled < kLargest)) return nullptr;
    // The 15-digit step moves the value by at most 5e-15 of it, and the product above is off
    // by 1.2e-16 of it at most: 1e-13 of it is room enough on either side.
    const double fraction = scaled - std::floor(scaled);
    if (std::fabs(fraction - 0.5) <= 1e-13 * std::max(scaled, 1.0)) return nullptr;
    // The nearest whole number of units of the last decimal.
    if (std::size_t(room - text) < kFixedUnitsRoom) return nullptr;
    return writeFixedUnits(std::uint64_t(std::llround(scaled)), value < 0, decimals, text);
}

}  // namespace

char* writeFixedUnits(std::uint64_t units, bool negative, int decimals, char* text) {
    // The digits from the right, with the point `decimals` places in and at least one digit
    // before it.
    char digits[kFixedUnitsRoom];
    char* first = digits + sizeof digits;
    negative = negative && units != 0;
    for (int written = 0; units != 0 || written <= decimals; units /= 10) {
        *--first = char('0' + units % 10);
        if (++written == decimals) *--first = '.';
    }
    if (negative) *--first = '-';
    return std::copy(first, digits + sizeof digits, text);
}

bool printsOtherwiseWithin(double value, double distance, int decimals) {
    constexpr double kPowers[] = {1, 10, 100, 1000, 10000};
    if (decimals < 0 || decimals > 4 || !std::isfinite(value)) return true;
    const double scaled = std::fabs(value) * kPowers[decimals];
    constexpr double kLargest = 1e13;
    if (!(scaled < kLargest)) return true;
    // The whole units (a conversion, not floor, which is a call): the step to look at lies
    // between them and the next.
    const double whole = double(std::int64_t(scaled));
    const double fraction = scaled - whole;
    // Room for the rounding of `scaled` and of the step, a few units of 1e-16 of the value.
    const double room = distance * kPowers[decimals] * (1 + 1e-15) + 1e-15 * (scaled + 1);
    if (room >= 0.25) return true;  // the steps below and above come into reach
    // The step lies at most 5e-15 of the halfway point below halfway: most values are far.
    const double halfway = whole + 0.5;
    if (std::fabs(fraction - 0.5) > room + 0.5e-14 * halfway) return false;
    // Exactly: half a unit of the halfway point's 15th significant digit below halfway, the
    // place of its leading digit being 0.1 to 1e12.
    double place = 0.1;
    while (place * 10 <= halfway) place *= 10;
    return std::fabs(fraction - (0.5 - 0.5e-14 * place)) <= room;
}

std::string formatFixed(double value, int decimals) {
    char buffer[64];
    if (!std::isfinite(value)) {
        const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
        return std::string(buffer, result.ptr);
    }
    if (char* const end = farFromHalfway(value, decimals, buffer, buffer + sizeof buffer))
        return std::string(buffer, end);

    // "d.ddddddddddddddde±xx": the 15 significant digits at fixed places, then the decimal
    // exponent of the first.
    const char* const end_ = std::to_chars(buffer, buffer + sizeof buffer, std::fabs(value),
                                           std::chars_format::scientific, kSignificantDigits - 1)
                                 .ptr;
    char significant[kSignificantDigits];
    significant[0] = buffer[0];
    for (int i = 1; i < kSignificantDigits; ++i) significant[i] = buffer[i + 1];
    const char* e = buffer + 1 + kSignificantDigits;  // at the 'e'
    int exponent = 0;
    for (const char* c = e + 2; c != end_; ++c) exponent = exponent * 10 + (*c - '0');
    if (e[1] == '-') exponent = -exponent;

    // The value times 10^decimals, as a whole number of `kept` digits, rounded half away from
    // zero on the first digit dropped; a carry out of the first digit adds a leading 1. The
    // digits are written right-aligned, so that the carry and the leading zeros of a value
    // below 1 go in front.
    const int kept = exponent + 1 + decimals;
    const std::size_t width = std::size_t(std::max({kept, decimals, 0})) + 2;
    char small[64];
    std::string large;  // for magnitudes beyond any field's, which still print in full
    if (width > sizeof small) large.resize(width);
    char* const last = (width > sizeof small ? large.data() : small) + width;
    char* first = last;
    if (kept >= 0) {
        first = last - kept;
        for (int i = 0; i < kept; ++i) first[i] = i < kSignificantDigits ? significant[i] : '0';
        if (kept < kSignificantDigits && significant[kept] >= '5' && incrementDigits(first, last))
            *--first = '1';
    }
    while (last - first < decimals + 1) *--first = '0';

    // The text, built in place: the sign, the whole digits, the point, the decimals.
    const bool zero = std::all_of(first, last, [](char c) { return c == '0'; });
    const std::size_t whole = std::size_t(last - first - decimals);
    std::string text(
        whole + std::size_t(decimals > 0) + std::size_t(decimals) + std::size_t(value < 0 && !zero),
        '0');
    char* out = text.data();
    if (value < 0 && !zero) *out++ = '-';
    for (const char* c = first; c != last; ++c) {
        if (c == last - decimals) *out++ = '.';
        *out++ = *c;
    }
    return text;
}

}  // namespace kelvora
