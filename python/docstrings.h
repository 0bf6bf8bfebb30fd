// SPDX-License-Identifier: MIT
#pragma once

#include <string>

// Every docstring of the module, numpydoc's sections under a first line that CPython reads as
// the text signature, so that inspect.signature and help() see the keywords.
namespace kelvora::python::docs {

extern const std::string module, sensorClass, outOfRange, loopCheckRow, diagnosisRow;
extern const std::string signal, temperature, sensitivity, junctionSignal, signalRange, tolerance,
    signalTolerance, toleranceRange, leadError, init, repr, eq, hash, reduce;
extern const std::string leadsClass, leadsInit;
extern const std::string sensor, thermocouple, rtd, cvdFromAlpha, types, loopCheck, diagnose,
    convertTemperature, convertRange, evenlySpaced;

}  // namespace kelvora::python::docs
