// SPDX-License-Identifier: MIT
#include "app/cli/panel_converter.h"

#include <utility>

namespace kelvora::cli {

// Runs a conversion through the panels' direct steps and returns its text together with the
// message boxes raised on the way. Boxes are collected as "title: message" lines while m_direct
// converts, and shown then moves them into the result.
void PanelConverter::KeptMessages::show(std::string_view message, std::string_view title) {
    lines.push_back(std::string(title) + ": " + std::string(message));
}

// m_messages is declared before m_direct, so it is already constructed when handed over.
PanelConverter::PanelConverter(const Sensor& sensor, Direction direction,
                               PanelConversion conversion)
    : Converter(sensor, direction), m_direct(conversion, m_messages) {}

Conversion PanelConverter::convert(std::string_view text, std::optional<double>) {
    return shown(m_direct.convert(text));
}

Conversion PanelConverter::convertValue(double value) {
    return shown(m_direct.convert(FieldReading{value, true}));
}

// With the boxes the conversion showed.
Conversion PanelConverter::shown(DirectConversion::Shown shown) {
    // The exchange empties the list, so the next conversion does not repeat these boxes.
    return {.text = std::move(shown.text),
            .converted = shown.converted,
            .readWhole = shown.readWhole,
            .panelMessages = std::exchange(m_messages.lines, {}),
            .refusal = {}};
}

}  // namespace kelvora::cli
