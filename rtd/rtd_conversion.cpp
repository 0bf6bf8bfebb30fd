// SPDX-License-Identifier: MIT
#include "rtd/rtd_conversion.h"

#include <optional>

#include "common/fixed_format.h"
#include "rtd/printed_temperature.h"
#include "rtd/rtd_messages.h"
#include "rtd/temperature_search.h"

namespace kelvora::rtd {

std::string resistanceText(const RtdCalculator& calculator, double t) {
    return formatSignal(calculator.GetR(t));
}

// Tries the quick value first and runs the closed form and the search only when that declines, as
// it does for copper types and for coefficients that differ from the type's own.
ShownTemperature temperatureText(const RtdCalculator& calculator, const RtdSelection& selection,
                                 double R, ui::MessageBox& messageBox) {
    using Kind = ShownTemperature::Kind;
    // NaN passes this test; temperatureToPrint then declines it, and it goes on to GetTr.
    if (R <= 0) {
        messageBox.show(translated(kNonPositiveResistanceMessage), translated(kOutOfRangeTitle));
        return {Kind::NonPositive, {}};
    }
    if (const std::optional<double> t = temperatureToPrint(selection, R))
        return {Kind::Temperature, formatTemperature(*t)};
    const double start = calculator.GetTr(R);  // 0 after GetTr's own message
    const RtdGroup* group = selection.group();
    if (group == nullptr) return {Kind::Nothing, {}};
    // The search evaluates the same GetR the panel uses, so a temperature it tries outside the
    // group's range would show GetR's warning and count as 0 Ω.
    const FoundTemperature found = findTemperature(
        R, start, group->temperature, [&calculator](double t) { return calculator.GetR(t); });
    switch (found.kind) {
        case FoundTemperature::Kind::Temperature:
            return {Kind::Temperature, formatTemperature(found.t)};
        case FoundTemperature::Kind::RangeEnd:
            return {Kind::RangeEnd, formatFixed(found.t, 0)};
        case FoundTemperature::Kind::BeyondRange:
            return {Kind::BeyondRange, std::string(kBeyondRangeMarker)};
        case FoundTemperature::Kind::Nothing:
            break;
    }
    // Reached when the search finds nothing, with the same empty result as a missing group.
    return {Kind::Nothing, {}};
}

}  // namespace kelvora::rtd
