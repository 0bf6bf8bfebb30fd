// SPDX-License-Identifier: MIT
#include <kelvora/leads.h>

#include <cmath>

#include "sensor/messages.h"

namespace kelvora {
namespace {

// Each value's words and unit, in the order of LeadsRefused::Value.
struct Words {
    std::string_view name;
    std::string_view unit;
};
constexpr Words kWords[] = {{"the lead resistance", "Ω"},
                            {"the leads' mismatch", "Ω"},
                            {"the lead length", "m"},
                            {"the cable's resistance per metre", "Ω/m"}};

// `value` of kind `which`, refused when not finite, or below 0 where it must not be.
double checked(double value, LeadsRefused::Value which, bool signedValue = false) {
    // The enumerator's number is the row in kWords, so moving or adding an enumerator means moving
    // or adding its row too.
    const Words& words = kWords[int(which)];
    const std::string name(words.name);
    // Finiteness comes first: NaN < 0 is false, so the sign check below would let NaN through.
    if (!std::isfinite(value))
        throw LeadsRefused(name + " is not a finite number", which,
                           LeadsRefused::Reason::NotFinite);
    if (value < 0 && !signedValue)
        throw LeadsRefused(
            name + " " + sensor::valueText(value) + " " + std::string(words.unit) + " is below 0",
            which, LeadsRefused::Reason::Negative);
    return value;
}

}  // namespace

// One conductor's resistance, with nothing doubled for the way back: 50 m at 0.08 Ω/m gives 4 Ω.
double leadResistance(double metres, double ohmsPerMetre) {
    return checked(metres, LeadsRefused::Value::Length) *
           checked(ohmsPerMetre, LeadsRefused::Value::PerMetre);
}

// Both values are checked before the wiring is looked at, so a NaN mismatch is refused even for
// two wires, where it is not used.
double addedResistance(const Leads& leads) {
    const double perWire = checked(leads.perWire, LeadsRefused::Value::PerWire);
    const double mismatch = checked(leads.mismatch, LeadsRefused::Value::Mismatch, true);
    switch (leads.wiring) {
        case Wiring::TwoWire:
            // Both wires lie in series with the element: 0.5 Ω per wire adds 1 Ω.
            return 2 * perWire;
        case Wiring::ThreeWire:
            // Signed, so it can also lower the reading.
            return mismatch;
        case Wiring::FourWire:
            break;
    }
    return 0;
}

}  // namespace kelvora
