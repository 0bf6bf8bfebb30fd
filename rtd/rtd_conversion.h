// SPDX-License-Identifier: MIT
#pragma once

#include <string>

#include "rtd/rtd_calculator.h"
#include "rtd/rtd_selection.h"
#include "ui/controls.h"

// What the resistance-thermometer panel writes for one value, from the field's value on. The
// panel's change handlers run these on their fields; kelvora-cli's streams run them on values
// without fields.
namespace kelvora::rtd {

// The resistance text for t °C: GetR's value, 0 after its warning, in the "0.000" format.
std::string resistanceText(const RtdCalculator& calculator, double t);

// What the temperature field shows for a resistance: the refined temperature, a range end,
// "超限" beyond the range, nothing when the arithmetic fails, or nothing after the warning for
// a resistance at or below 0 Ω (the panel then empties the resistance field).
struct ShownTemperature {
    enum class Kind { Temperature, RangeEnd, BeyondRange, Nothing, NonPositive };
    Kind kind;
    std::string text;  // what Text1 shows; empty for Nothing and NonPositive
};
ShownTemperature temperatureText(const RtdCalculator& calculator, const RtdSelection& selection,
                                 double R, ui::MessageBox& messageBox);

}  // namespace kelvora::rtd
