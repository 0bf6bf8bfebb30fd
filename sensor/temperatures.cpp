// SPDX-License-Identifier: MIT
#include <kelvora/temperatures.h>

namespace kelvora {

double convertTemperature(double t, Unit from, Unit to) {
    return from == to ? t : fromCelsius(toCelsius(t, from), to);
}

Limits convertTemperatures(Limits range, Unit from, Unit to) {
    return {convertTemperature(range.low, from, to), convertTemperature(range.high, from, to)};
}

}  // namespace kelvora
