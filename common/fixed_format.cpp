#include "common/fixed_format.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <string_view>

namespace kelvora {
namespace {

constexpr int kSignificantDigits = 15;

// Adds one unit in the last place of a string of decimal digits; true when it carried out.
bool incrementDigits(std::string& digits) {
    for (auto it = digits.rbegin(); it != digits.rend(); ++it) {
        if (*it != '9') {
            ++*it;
            return false;
        }
        *it = '0';
    }
    return true;
}

}  // namespace

std::string formatFixed(double value, int decimals) {
    char buffer[64];
    if (!std::isfinite(value)) {
        const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
        return std::string(buffer, result.ptr);
    }

    // "d.dddddddddddddde±x": 15 significant digits and the decimal exponent of the first.
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, std::fabs(value),
                                      std::chars_format::scientific, kSignificantDigits - 1);
    const std::string_view scientific(buffer, result.ptr);
    const std::size_t e = scientific.find('e');
    std::string significant;
    significant.reserve(kSignificantDigits);
    for (char c : scientific.substr(0, e))
        if (c != '.') significant.push_back(c);
    const int exponent = std::atoi(std::string(scientific.substr(e + 1)).c_str());

    // The value times 10^decimals, as a whole number of `kept` digits, rounded half away from
    // zero on the first digit dropped.
    const int kept = exponent + 1 + decimals;
    std::string units;
    if (kept >= kSignificantDigits) {
        units = significant + std::string(kept - kSignificantDigits, '0');
    } else if (kept >= 0) {
        units = significant.substr(0, kept);
        if (significant[kept] >= '5' && incrementDigits(units)) units.insert(units.begin(), '1');
    }
    if (units.size() < static_cast<std::size_t>(decimals) + 1)
        units.insert(0, decimals + 1 - units.size(), '0');

    const bool zero = units.find_first_not_of('0') == std::string::npos;
    std::string text = (value < 0 && !zero) ? "-" : "";
    text.append(units, 0, units.size() - decimals);
    if (decimals > 0) {
        text.push_back('.');
        text.append(units, units.size() - decimals, decimals);
    }
    return text;
}

}  // namespace kelvora
