// SPDX-License-Identifier: MIT
#pragma once

#include <kelvora/limits.h>

#include <span>

#include "thermocouple/thermocouple_catalogue.h"

// A catalogue type's reference functions over many values at once, bit for bit what
// referenceEmf and referenceTemperature give each value: its sets as banks (set_bank.h),
// evaluated in one pass the compiler unrolls, with no search and no branch per value. `out` may
// be the input itself.
namespace kelvora::thermocouple {

struct BankedFunctions {
    // E(t) − offset in mV for each t in °C within `within`, NaN for any other.
    void (*emfs)(std::span<const double> t, Limits within, double offset, std::span<double> out);
    // t(e + offset) in °C for each e in mV whose e + offset lies within `within`, else NaN.
    void (*temperatures)(std::span<const double> e, double offset, Limits within,
                         std::span<double> out);
};

// The functions of a row of kThermocoupleTypes.
const BankedFunctions& bankedFunctions(const ThermocoupleType& type);

}  // namespace kelvora::thermocouple
