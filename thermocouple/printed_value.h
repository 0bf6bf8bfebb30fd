// SPDX-License-Identifier: MIT
#pragma once

#include <string>

#include "thermocouple/thermocouple_catalogue.h"
#include "thermocouple/thermocouple_engine.h"

// What the panels print for the value just converted, byte for byte the format of the
// registers' sum of pow terms, at Horner's speed: the digits depend only on where the value
// lies between two printed steps, so Horner's form of the loaded set decides them wherever
// it lies farther from a step than its proven distance from the sum (the set's quickError);
// nearer, about twice in 100,000 values, the sum itself is printed.
namespace kelvora::thermocouple {

// formatSignal of the type's evaluator at t, the set for t loaded.
std::string printedEmf(const ThermocoupleEngine& engine, const ThermocoupleType& type, double t);
// formatTemperature(GetTe(e)), the set for e loaded.
std::string printedTemperature(const ThermocoupleEngine& engine, double e);

}  // namespace kelvora::thermocouple
