// SPDX-License-Identifier: MIT
#pragma once

#include "thermocouple/coefficient_set.h"

namespace kelvora::thermocouple {

// A type's reference functions straight from its coefficient file, for the library and its
// bulk conversions: the set a loader picks for the value (compared in single precision, as
// the loaders do), evaluated in Horner form without the registers. The panels keep the
// evaluators' own order of operations; both agree far below the digits either shows, which a
// test holds them to. NaN where no set covers the value.
double referenceEmf(const TypeTable& table, double t);          // mV at t °C, junction at 0 °C
double referenceSlope(const TypeTable& table, double t);        // dE/dt in mV/°C
double referenceTemperature(const TypeTable& table, double e);  // t(E) in °C, the inverse set

}  // namespace kelvora::thermocouple
