// SPDX-License-Identifier: MIT
#pragma once

#include "rtd/rtd_panel.h"
#include "rtd/rtd_selection.h"
#include "thermocouple/thermocouple_engine.h"
#include "thermocouple/thermocouple_panel.h"
#include "ui/controls.h"

namespace kelvora {

// The main window's controls that the converter drives; every other window reaches the
// conversion through these.
struct MainControls {
    ui::ChoiceList& Combo1;
    ui::OptionGroup& Option1;
    ui::TextField& Text1;  // resistance thermometer: temperature
    ui::TextField& Text2;  // resistance thermometer: resistance
    ui::TextField& Text3;  // thermocouple: temperature
    ui::TextField& Text4;  // thermocouple: EMF
    ui::Label& Label5;
    ui::Label& Label6;
    ui::Label& Label8;
    ui::Label& Label9;
    ui::Label& Label10;
    ui::MessageBox& messageBox;
};

// All conversion state of the program: the thermocouple registers, the resistance-thermometer
// selection, both panels and their guard flags. The desktop program builds it on Qt widgets,
// the command-line tool and the tests on in-memory controls; the handlers are the same.
class ConverterModel {
public:
    explicit ConverterModel(MainControls controls);
    ConverterModel(const ConverterModel&) = delete;
    ConverterModel& operator=(const ConverterModel&) = delete;

    // The conversion side of the main window's start-up: fills the type list, makes both
    // temperature fields the input and selects type K and Pt100, each converting 0 °C.
    void startUp();

    thermocouple::ThermocoupleEngine& thermocoupleEngine() { return m_engine; }
    thermocouple::ThermocouplePanel& thermocouple() { return m_thermocouple; }
    rtd::RtdSelection& rtdSelection() { return m_selection; }
    const rtd::RtdSelection& rtdSelection() const { return m_selection; }
    rtd::RtdPanel& rtd() { return m_rtd; }
    const MainControls& controls() const { return m_controls; }

private:
    MainControls m_controls;
    thermocouple::ThermocoupleEngine m_engine;
    rtd::RtdSelection m_selection;
    thermocouple::ThermocouplePanel m_thermocouple;
    rtd::RtdPanel m_rtd;
};

}  // namespace kelvora
