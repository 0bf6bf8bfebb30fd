// SPDX-License-Identifier: MIT
#pragma once

#include <span>

#include "thermocouple/coefficient_set.h"

// referenceEmf and referenceTemperature over many values at once, in place, bit for bit what
// each gives one value: the sets of the catalogue's types as banks (set_bank.h), evaluated in
// a loop the compiler unrolls, with no search per value. NaN where no set covers the value.
namespace kelvora::thermocouple {

void referenceEmfs(const TypeTable& table, std::span<double> values);          // °C → mV
void referenceTemperatures(const TypeTable& table, std::span<double> values);  // mV → °C

}  // namespace kelvora::thermocouple
