// SPDX-License-Identifier: MIT
#include "model/converter_model.h"

#include "thermocouple/thermocouple_catalogue.h"

namespace kelvora {
namespace {

constexpr int kStartThermocouple = 3;  // "K"
constexpr int kStartRtd = 1;           // "Pt100"

}  // namespace

// The panels are built on m_engine and m_selection, so those two have to stay declared before them
// in the class.
ConverterModel::ConverterModel(MainControls controls)
    : m_controls(controls),
      m_thermocouple(m_engine, {controls.Combo1, controls.Text3, controls.Text4, controls.Label5,
                                controls.Label6, controls.Label8, controls.Label9, controls.Label10,
                                controls.messageBox}),
      m_rtd(m_selection, {controls.Option1, controls.Text1, controls.Text2, controls.messageBox}) {}

void ConverterModel::startUp() {
    m_controls.Combo1.clear();
    for (const auto& type : thermocouple::kThermocoupleTypes)
        m_controls.Combo1.addItem(type.letter);

    // The direction flags are set before the click handlers below run, so that the first
    // conversions already start from the temperature fields.
    m_rtd.RtdTempIsInput = true;
    m_rtd.RtdResIsInput = false;
    m_thermocouple.TcTempIsInput = true;
    m_thermocouple.TcEmfIsInput = false;

    // Needs the list filled above: index 3 has no entry before that. The handler is then called
    // directly, after the selection it works on is in place.
    m_controls.Combo1.setCurrentIndex(kStartThermocouple);
    m_thermocouple.Combo1_Click();
    m_controls.Option1.select(kStartRtd);
    m_rtd.Option1_Click(kStartRtd);
}

}  // namespace kelvora
