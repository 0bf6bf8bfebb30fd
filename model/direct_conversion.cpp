// SPDX-License-Identifier: MIT
#include "model/direct_conversion.h"

#include <utility>

#include "rtd/rtd_conversion.h"
#include "rtd/rtd_types.h"
#include "thermocouple/thermocouple_conversion.h"

namespace kelvora {

// Notes the message before forwarding it, so convert can tell afterwards that the panel's code
// warned.
void DirectConversion::NotingMessageBox::show(std::string_view message, std::string_view title) {
    shown = true;
    m_target.show(message, title);
}

// The calculator is given m_selection, m_Option1 and m_messages, so it has to stay declared after
// them. Passing m_messages, not the caller's box, is what lets its warnings be noticed.
DirectConversion::DirectConversion(PanelConversion conversion, ui::MessageBox& messages)
    : m_route(conversion.route),
      m_messages(messages),
      m_Option1(rtd::rtdCaptions()),
      m_calculator(m_selection, m_Option1, m_messages) {
    if (isThermocoupleRoute(m_route)) {
        // at() throws std::out_of_range for an index outside the list, so a bad one fails here and
        // not during a conversion.
        m_thermocouple = &thermocouple::kThermocoupleTypes.at(std::size_t(conversion.typeIndex));
    } else {
        // The option group and the selection are separate objects and both go to the calculator,
        // so they have to be set to the same type.
        m_Option1.select(conversion.typeIndex);
        m_selection.select(conversion.typeIndex);
    }
}

DirectConversion::Shown DirectConversion::convert(std::string_view text) {
    // The change handlers stop at an empty field, but for the resistance thermometer's
    // temperature, which converts it as 0.
    if (text.empty() && m_route != ConversionRoute::TemperatureToResistance) return {};
    return convert(fieldReading(text));
}

DirectConversion::Shown DirectConversion::convert(FieldReading reading) {
    // Cleared for each value; otherwise one warning would mark the resistance thermometer results
    // after it as not converted.
    m_messages.shown = false;
    Shown result;
    switch (m_route) {
        case ConversionRoute::TemperatureToEmf:
            // The result is filled in only if the callback runs. When it does not, the text stays
            // empty and converted stays false.
            thermocouple::emfTextOfTemperature(m_engine, m_thermocouple, reading.value, m_messages,
                                               [&result](std::string&& e) {
                                                   result.text = std::move(e);
                                                   result.converted = true;
                                               });
            break;
        case ConversionRoute::EmfToTemperature:
            thermocouple::temperatureTextOfEmf(m_engine, m_thermocouple, reading.value, m_messages,
                                               [&result](std::string&& t) {
                                                   result.text = std::move(t);
                                                   result.converted = true;
                                               });
            break;
        case ConversionRoute::TemperatureToResistance:
            result.text = rtd::resistanceText(m_calculator, reading.value);
            // Read after resistanceText has returned, since a warning is raised during that call.
            // The text is kept either way.
            result.converted = !m_messages.shown;
            break;
        case ConversionRoute::ResistanceToTemperature: {
            rtd::ShownTemperature shown =
                rtd::temperatureText(m_calculator, m_selection, reading.value, m_messages);
            // Two conditions: the text must be a temperature and no message may have been shown. A
            // text of another kind is still handed on below, with converted false.
            result.converted =
                shown.kind == rtd::ShownTemperature::Kind::Temperature && !m_messages.shown;
            result.text = std::move(shown.text);
            break;
        }
    }
    // Independent of converted: a value can be read only in part and still give a conversion.
    result.readWhole = reading.whole;
    return result;
}

}  // namespace kelvora
