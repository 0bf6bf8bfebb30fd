// SPDX-License-Identifier: MIT
#include "model/conversion_route.h"

#include "rtd/rtd_types.h"
#include "thermocouple/thermocouple_catalogue.h"

namespace kelvora {

std::optional<PanelConversion> panelConversionFor(std::string_view type, bool fromTemperature) {
    using enum ConversionRoute;
    // Index 0 is a valid type; a negative one means not found. Thermocouples are tried first, so a
    // name in both lists would take the thermocouple route, and the route tells which list the
    // index belongs to.
    if (const int index = thermocouple::findThermocoupleIndex(type); index >= 0)
        return PanelConversion{fromTemperature ? TemperatureToEmf : EmfToTemperature, index};
    if (const int index = rtd::findRtdType(type); index >= 0)
        return PanelConversion{fromTemperature ? TemperatureToResistance : ResistanceToTemperature,
                               index};
    return std::nullopt;
}

}  // namespace kelvora
