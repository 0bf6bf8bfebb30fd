// SPDX-License-Identifier: MIT
#pragma once

#include "thermocouple/thermocouple_catalogue.h"
#include "thermocouple/thermocouple_engine.h"
#include "ui/controls.h"

// One conversion of the thermocouple panel from the field's value on, in its fixed order. The
// panel's change handlers run it on their fields; kelvora-cli's streams and its check against
// NIST's tables run the same steps on values without fields.
namespace kelvora::thermocouple {

// Temperature to EMF: ConvertDirection "t2e", the row's temperature limits (a value outside
// shows their warning in `messageBox` and ends here), the set loaded for t rounded to single
// precision, E evaluated at the double t and handed to `show`, ConvertDirection emptied. `type`
// is the row of the selected letter, nullptr when none is selected.
template <typename Show>
void emfOfTemperature(ThermocoupleEngine& engine, const ThermocoupleType* type, double t,
                      ui::MessageBox& messageBox, Show&& show) {
    Registers& registers = engine.registers();
    registers.ConvertDirection = "t2e";
    if (type == nullptr) return;
    if (!type->temperature.contains(t)) {
        messageBox.show(kOutOfRangeMessage, kTemperatureWarningTitle);
        return;
    }
    engine.load(*type->coefficients, static_cast<float>(t));
    show((engine.*type->emfAt)(t));
    registers.ConvertDirection.clear();
}

// EMF to temperature: the same steps with "e2t", type B's ignored readings, the EMF limits
// and the row's EMF warning title, and GetTe.
template <typename Show>
void temperatureOfEmf(ThermocoupleEngine& engine, const ThermocoupleType* type, double e,
                      ui::MessageBox& messageBox, Show&& show) {
    Registers& registers = engine.registers();
    registers.ConvertDirection = "e2t";
    if (type == nullptr) return;
    if (isIgnoredReading(*type, e)) return;
    if (!type->emf.contains(e)) {
        messageBox.show(kOutOfRangeMessage, type->emfWarningTitle);
        return;
    }
    engine.load(*type->coefficients, static_cast<float>(e));
    show(engine.GetTe(e));
    registers.ConvertDirection.clear();
}

}  // namespace kelvora::thermocouple
