// SPDX-License-Identifier: MIT
#include "tests/model/field_conversion.h"

namespace kelvora {
namespace {

ui::MemoryTextField& inputField(HeadlessControls& c, ConversionRoute route) {
    switch (route) {
        case ConversionRoute::TemperatureToEmf:
            return c.Text3;
        case ConversionRoute::EmfToTemperature:
            return c.Text4;
        case ConversionRoute::TemperatureToResistance:
            return c.Text1;
        case ConversionRoute::ResistanceToTemperature:
            return c.Text2;
    }
    return c.Text3;
}

ui::MemoryTextField& outputField(HeadlessControls& c, ConversionRoute route) {
    switch (route) {
        case ConversionRoute::TemperatureToEmf:
            return c.Text4;
        case ConversionRoute::EmfToTemperature:
            return c.Text3;
        case ConversionRoute::TemperatureToResistance:
            return c.Text2;
        case ConversionRoute::ResistanceToTemperature:
            return c.Text1;
    }
    return c.Text4;
}

}  // namespace

FieldConversion::FieldConversion(HeadlessConverter& converter, PanelConversion conversion)
    : m_input(inputField(converter.controls, conversion.route)),
      m_output(outputField(converter.controls, conversion.route)) {
    if (isThermocoupleRoute(conversion.route))
        converter.controls.Combo1.choose(conversion.typeIndex);
    else
        converter.controls.Option1.click(conversion.typeIndex);
}

std::string FieldConversion::convert(std::string_view text) {
    // The input field is changed while the other field holds the input role, where its change
    // handler stops at once, and the other field emptied once the role is back: so the paste
    // is always a change, and nothing converts on the way (an intermediate "0" converted in a
    // resistance field would be refused with a message).
    m_output.click();
    m_input.setText(text.empty() ? "0" : "");
    m_input.click();
    m_output.setText("");
    m_input.setText(text);
    return m_output.text();
}

}  // namespace kelvora
