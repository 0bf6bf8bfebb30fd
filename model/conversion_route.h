// SPDX-License-Identifier: MIT
#pragma once

#include <optional>
#include <string_view>

namespace kelvora {

// The four ways a panel converts: which field takes the value and which one shows the result.
enum class ConversionRoute {
    TemperatureToEmf,         // Text3 to Text4
    EmfToTemperature,         // Text4 to Text3
    TemperatureToResistance,  // Text1 to Text2
    ResistanceToTemperature,  // Text2 to Text1
};

constexpr bool isThermocoupleRoute(ConversionRoute route) {
    return route == ConversionRoute::TemperatureToEmf || route == ConversionRoute::EmfToTemperature;
}

constexpr bool startsFromTemperature(ConversionRoute route) {
    return route == ConversionRoute::TemperatureToEmf ||
           route == ConversionRoute::TemperatureToResistance;
}

// A type and a route: the type's index in the thermocouple list or among the option buttons.
struct PanelConversion {
    ConversionRoute route;
    int typeIndex;
};

// The route for a type's name that starts from a temperature or from the type's own signal;
// nothing for a name that is no type.
std::optional<PanelConversion> panelConversionFor(std::string_view type, bool fromTemperature);

}  // namespace kelvora
