// SPDX-License-Identifier: MIT
#pragma once

#include <kelvora/limits.h>

#include <span>

#include "thermocouple/thermocouple_catalogue.h"

// A catalogue type's reference functions over many values at once, bit for bit what
// referenceEmf and referenceTemperature give each value: its sets as banks (set_bank.h),
// evaluated in one pass the compiler unrolls, with no search and no branch per value; and the
// exact inverse's Newton steps on the same banks, inlined. `out` may be the input itself.
namespace kelvora::thermocouple {

struct BankedFunctions {
    // E(t) − offset in mV for each t in °C within `within`, NaN for any other.
    void (*emfs)(std::span<const double> t, Limits within, double offset, std::span<double> out);
    // t(e + offset) in °C for each e in mV whose e + offset lies within `within`, else NaN.
    void (*temperatures)(std::span<const double> e, double offset, Limits within,
                         std::span<double> out);
    // The t in `range` where E(t) = e, solved from `start` (common/solve.h).
    double (*solvedTemperature)(double e, Limits range, double start, double tolerance);
    // The same for each reading in place, from the standard inverse's t where it has one, as
    // one reading alone would be solved; NaN stays NaN. The solves advance side by side.
    void (*solvedTemperatures)(std::span<double> readings, Limits range, double tolerance);
};

// The functions of a row of kThermocoupleTypes.
const BankedFunctions& bankedFunctions(const ThermocoupleType& type);

}  // namespace kelvora::thermocouple
