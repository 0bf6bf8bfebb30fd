// SPDX-License-Identifier: MIT
#include "thermocouple/printed_value.h"

#include "common/fixed_format.h"
#include "thermocouple/horner.h"

namespace kelvora::thermocouple {

// Each function first tries Horner's form of the loaded set and keeps that text when no printing
// step lies within the set's quickError; otherwise, or with no set loaded, it runs the engine's
// own evaluator.
std::string printedEmf(const ThermocoupleEngine& engine, const ThermocoupleType& type, double t) {
    if (const CoefficientSet* set = engine.loadedForward()) {
        const double quick = emfOfSet(*set, type.coefficients->writesExponential, t);
        if (!printsOtherwiseWithin(quick, set->quickError, kSignalDecimals))
            return formatSignal(quick);
    }
    return formatSignal((engine.*type.emfAt)(t));
}

std::string printedTemperature(const ThermocoupleEngine& engine, double e) {
    if (const CoefficientSet* set = engine.loadedInverse()) {
        // The inverse sets carry no exponential term, so the bare polynomial serves type K as
        // well.
        const double quick = horner(set->coefficients, e);
        if (!printsOtherwiseWithin(quick, set->quickError, kTemperatureDecimals))
            return formatTemperature(quick);
    }
    return formatTemperature(engine.GetTe(e));
}

}  // namespace kelvora::thermocouple
