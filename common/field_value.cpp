// SPDX-License-Identifier: MIT
#include "common/field_value.h"

#include <charconv>
#include <cstdint>
#include <limits>

namespace kelvora {
namespace {

bool isBlank(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f' || c == '\v';
}
bool isDigit(char c) { return c >= '0' && c <= '9'; }

std::size_t skipDigits(std::string_view s, std::size_t i) {
    while (i < s.size() && isDigit(s[i])) ++i;
    return i;
}

// from_chars reports a result beyond the double range without a value. The decimal exponent
// of the leading significant digit tells which side: above zero it overflowed, else it
// underflowed. `mantissa` has at least one non-zero digit here.
bool overflows(std::string_view mantissa, std::string_view exponent) {
    const std::size_t point = mantissa.find('.');
    const std::size_t intDigits = point == std::string_view::npos ? mantissa.size() : point;
    std::int64_t order = 0;
    for (std::size_t i = 0; i < mantissa.size(); ++i) {
        if (mantissa[i] == '.' || mantissa[i] == '0') continue;
        order = i < intDigits ? static_cast<std::int64_t>(intDigits - i) - 1
                              : -static_cast<std::int64_t>(i - intDigits);
        break;
    }
    if (exponent.empty()) return order > 0;
    const bool negative = exponent.front() == '-';
    if (exponent.front() == '+' || negative) exponent.remove_prefix(1);
    std::int64_t magnitude = 0;
    const auto [end, ec] =
        std::from_chars(exponent.data(), exponent.data() + exponent.size(), magnitude);
    (void)end;
    if (ec == std::errc::result_out_of_range) return !negative;
    // order ± magnitude > 0, compared without forming the sum: the exponent may be near the
    // int64 limit while |order| stays below the text's length.
    return negative ? order > magnitude : magnitude > -order;
}

}  // namespace

std::string_view leadingNumber(std::string_view text) {
    std::size_t start = 0;
    while (start < text.size() && isBlank(text[start])) ++start;
    const std::string_view s = text.substr(start);

    std::size_t i = 0;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
    const std::size_t intStart = i;
    i = skipDigits(s, i);
    std::size_t digits = i - intStart;
    if (i < s.size() && s[i] == '.') {
        const std::size_t fracStart = i + 1;
        const std::size_t fracEnd = skipDigits(s, fracStart);
        digits += fracEnd - fracStart;
        i = fracEnd;
    }
    if (digits == 0) return {};
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
        std::size_t j = i + 1;
        if (j < s.size() && (s[j] == '+' || s[j] == '-')) ++j;
        const std::size_t expEnd = skipDigits(s, j);
        if (expEnd > j) i = expEnd;
    }
    return s.substr(0, i);
}

namespace {

// Whether nothing but blanks follows `number`, a part of `text`.
bool onlyBlanksAfter(std::string_view text, std::string_view number) {
    const std::size_t rest = std::size_t(number.data() - text.data()) + number.size();
    for (char c : text.substr(rest))
        if (!isBlank(c)) return false;
    return true;
}

// The value of a leading number, as fieldValue reads it.
double valueOf(std::string_view number) {
    if (number.empty()) return 0.0;
    const bool negative = number.front() == '-';
    if (number.front() == '+' || negative) number.remove_prefix(1);  // from_chars takes no '+'
    double value = 0.0;
    const auto [end, ec] = std::from_chars(number.data(), number.data() + number.size(), value);
    (void)end;
    if (ec == std::errc::result_out_of_range) {
        const std::size_t e = number.find_first_of("eE");
        const std::string_view mantissa = number.substr(0, e);
        const std::string_view exponent =
            e == std::string_view::npos ? std::string_view{} : number.substr(e + 1);
        value = overflows(mantissa, exponent) ? std::numeric_limits<double>::infinity() : 0.0;
    }
    return negative ? -value : value;
}

}  // namespace

bool readsWhole(std::string_view text) {
    const std::string_view number = leadingNumber(text);
    return !number.empty() && onlyBlanksAfter(text, number);
}

double fieldValue(std::string_view text) { return valueOf(leadingNumber(text)); }

FieldReading fieldReading(std::string_view text) {
    const std::string_view number = leadingNumber(text);
    return {valueOf(number), !number.empty() && onlyBlanksAfter(text, number)};
}

}  // namespace kelvora
