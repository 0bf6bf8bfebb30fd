// SPDX-License-Identifier: MIT
#pragma once

#include <string>

#include "thermocouple/printed_value.h"
#include "thermocouple/thermocouple_catalogue.h"
#include "thermocouple/thermocouple_engine.h"
#include "ui/controls.h"

// One conversion of the thermocouple panel from the field's value on, in its fixed order. The
// panel's change handlers run it on their fields; kelvora-cli's streams and its check against
// NIST's tables run the same steps on values without fields.
namespace kelvora::thermocouple {

// Temperature to EMF: ConvertDirection "t2e", the row's temperature limits (a value outside
// shows their warning in `messageBox` and ends here), the set loaded for t rounded to single
// precision, then `evaluate()` (E at the double t), ConvertDirection emptied. `type` is the
// row of the selected letter, nullptr when none is selected.
template <typename Evaluate>
void forwardSteps(ThermocoupleEngine& engine, const ThermocoupleType* type, double t,
                  ui::MessageBox& messageBox, Evaluate&& evaluate) {
    Registers& registers = engine.registers();
    registers.ConvertDirection = "t2e";
    if (type == nullptr) return;
    if (!type->temperature.contains(t)) {
        messageBox.show(translated(kOutOfRangeMessage), translated(kTemperatureWarningTitle));
        return;
    }
    engine.load(*type->coefficients, static_cast<float>(t));
    evaluate();
    registers.ConvertDirection.clear();
}

// EMF to temperature: the same steps with "e2t", type B's ignored readings, the EMF limits
// and the row's EMF warning title.
template <typename Evaluate>
void inverseSteps(ThermocoupleEngine& engine, const ThermocoupleType* type, double e,
                  ui::MessageBox& messageBox, Evaluate&& evaluate) {
    Registers& registers = engine.registers();
    registers.ConvertDirection = "e2t";
    if (type == nullptr) return;
    if (isIgnoredReading(*type, e)) return;
    if (!type->emf.contains(e)) {
        messageBox.show(translated(kOutOfRangeMessage), translated(type->emfWarningTitle));
        return;
    }
    engine.load(*type->coefficients, static_cast<float>(e));
    evaluate();
    registers.ConvertDirection.clear();
}

// The steps handing `show` the value of the type's evaluator (GetE or GetEK), in mV.
template <typename Show>
void emfOfTemperature(ThermocoupleEngine& engine, const ThermocoupleType* type, double t,
                      ui::MessageBox& messageBox, Show&& show) {
    forwardSteps(engine, type, t, messageBox, [&] { show((engine.*type->emfAt)(t)); });
}

// The steps handing `show` GetTe's value, in °C.
template <typename Show>
void temperatureOfEmf(ThermocoupleEngine& engine, const ThermocoupleType* type, double e,
                      ui::MessageBox& messageBox, Show&& show) {
    inverseSteps(engine, type, e, messageBox, [&] { show(engine.GetTe(e)); });
}

// The steps handing `show` what the EMF field prints: formatSignal of the evaluator's value.
template <typename Show>
void emfTextOfTemperature(ThermocoupleEngine& engine, const ThermocoupleType* type, double t,
                          ui::MessageBox& messageBox, Show&& show) {
    forwardSteps(engine, type, t, messageBox, [&] { show(printedEmf(engine, *type, t)); });
}

// The steps handing `show` what the temperature field prints: formatTemperature of GetTe's.
template <typename Show>
void temperatureTextOfEmf(ThermocoupleEngine& engine, const ThermocoupleType* type, double e,
                          ui::MessageBox& messageBox, Show&& show) {
    inverseSteps(engine, type, e, messageBox, [&] { show(printedTemperature(engine, e)); });
}

}  // namespace kelvora::thermocouple
