// SPDX-License-Identifier: MIT
#include <kelvora/temperatures.h>

#include <algorithm>

namespace kelvora {

// Converts temperatures between units by way of °C and spaces values evenly over a range.
double convertTemperature(double t, Unit from, Unit to) {
    return from == to ? t : fromCelsius(toCelsius(t, from), to);
}

Limits convertTemperatures(Limits range, Unit from, Unit to) {
    return {convertTemperature(range.low, from, to), convertTemperature(range.high, from, to)};
}

std::vector<double> evenlySpaced(Limits range, std::size_t count) {
    // A count of 1 gives range.low alone and 0 gives none; {0, 100} with 5 gives 0, 25, 50, 75,
    // 100.
    std::vector<double> values(count);
    for (std::size_t i = 0; i < count; ++i)
        values[i] = range.low + (range.high - range.low) * double(i) /
                                    double(std::max<std::size_t>(count - 1, 1));
    return values;
}

}  // namespace kelvora
