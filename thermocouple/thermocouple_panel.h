// SPDX-License-Identifier: MIT
#pragma once

#include "thermocouple/thermocouple_engine.h"
#include "ui/controls.h"

namespace kelvora::thermocouple {

// The controls of the thermocouple half of the main window that the panel drives.
struct ThermocoupleControls {
    ui::ChoiceList& Combo1;  // the type letters S R B K N E J T
    ui::TextField& Text3;    // temperature, °C
    ui::TextField& Text4;    // EMF, mV
    ui::Label& Label5;       // conductor materials
    ui::Label& Label6;       // former designation
    ui::Label& Label8;       // type title
    ui::Label& Label9;       // temperature range caption
    ui::Label& Label10;      // EMF range caption
    ui::MessageBox& messageBox;
};

// Converts live between Text3 and Text4: whichever field was clicked last is the input, and
// each change of it writes the other. The write re-enters the other field's change handler,
// which stops at once on the guard flags, so the fields never loop.
class ThermocouplePanel {
public:
    // Attaches the handlers to the controls.
    ThermocouplePanel(ThermocoupleEngine& engine, ThermocoupleControls controls);

    void Combo1_Click();
    void Text3_Click();
    void Text4_Click();
    void Text3_Change();
    void Text4_Change();

    // Always opposite once the main window has started.
    bool TcTempIsInput = false;
    bool TcEmfIsInput = false;

private:
    ThermocoupleEngine& m_engine;
    ThermocoupleControls m_controls;
    ui::Subscriptions m_handlers;  // on the controls above; they end first
};

}  // namespace kelvora::thermocouple
