// SPDX-License-Identifier: MIT
#include "thermocouple/thermocouple_panel.h"

#include <string>

#include "common/field_value.h"
#include "common/fill_text.h"
#include "common/phrase.h"
#include "thermocouple/thermocouple_catalogue.h"
#include "thermocouple/thermocouple_conversion.h"

namespace kelvora::thermocouple {

ThermocouplePanel::ThermocouplePanel(ThermocoupleEngine& engine, ThermocoupleControls controls)
    : m_engine(engine), m_controls(controls) {
    // The handlers capture this, so the panel must stay at the same address while they are
    // registered.
    m_handlers += m_controls.Combo1.onClick([this] { Combo1_Click(); });
    m_handlers += m_controls.Text3.onClick([this] { Text3_Click(); });
    m_handlers += m_controls.Text4.onClick([this] { Text4_Click(); });
    m_handlers += m_controls.Text3.onChange([this] { Text3_Change(); });
    m_handlers += m_controls.Text4.onChange([this] { Text4_Change(); });
}

void ThermocouplePanel::Combo1_Click() {
    const std::string letter = m_controls.Combo1.text();
    m_controls.Label8.setCaption(fillText(translated(kGraduationTitle), {{"type", letter}}));
    // An unknown or empty letter leaves these four labels as they were; only the title above
    // changes.
    if (const ThermocoupleType* type = findThermocoupleType(letter)) {
        m_controls.Label6.setCaption(translated(type->formerName));
        m_controls.Label5.setCaption(translated(type->materials));
        m_controls.Label9.setCaption(type->temperatureText);
        m_controls.Label10.setCaption(type->emfText);
    }
    // If the EMF was the input, the change handler run by this write stops at its guard. The flags
    // therefore have to flip before the explicit Text3_Change below, which then does the
    // conversion.
    m_controls.Text3.setText("0");
    Text3_Click();
    Text3_Change();  // converts even when the write above changed nothing
}

// Only chooses the input field; nothing is converted until the next change.
void ThermocouplePanel::Text3_Click() {
    TcTempIsInput = true;
    TcEmfIsInput = false;
}

void ThermocouplePanel::Text4_Click() {
    TcTempIsInput = false;
    TcEmfIsInput = true;
}

void ThermocouplePanel::Text3_Change() {
    // With the EMF as input, this change comes from Text4_Change writing its result, or from
    // Combo1_Click's reset.
    if (TcEmfIsInput) return;
    const std::string text = m_controls.Text3.text();
    if (text.empty()) return;
    // The callback runs only when a type is found and the temperature is within its limits;
    // otherwise Text4 keeps its earlier text.
    emfTextOfTemperature(m_engine, findThermocoupleType(m_controls.Combo1.text()), fieldValue(text),
                         m_controls.messageBox,
                         [this](const std::string& e) { m_controls.Text4.setText(e); });
}

void ThermocouplePanel::Text4_Change() {
    if (TcTempIsInput) return;
    const std::string text = m_controls.Text4.text();
    if (text.empty()) return;
    // Besides a missing type or an EMF outside the limits, an ignored reading also leaves Text3
    // unchanged, but without a message box.
    temperatureTextOfEmf(m_engine, findThermocoupleType(m_controls.Combo1.text()), fieldValue(text),
                         m_controls.messageBox,
                         [this](const std::string& t) { m_controls.Text3.setText(t); });
}

}  // namespace kelvora::thermocouple
