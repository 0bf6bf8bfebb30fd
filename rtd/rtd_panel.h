// SPDX-License-Identifier: MIT
#pragma once

#include "rtd/rtd_calculator.h"
#include "rtd/rtd_selection.h"
#include "ui/controls.h"

namespace kelvora::rtd {

// The controls of the resistance-thermometer half of the main window that the panel drives.
struct RtdControls {
    ui::OptionGroup& Option1;  // the eleven types, indexed as kRtdTypes
    ui::TextField& Text1;      // temperature, °C
    ui::TextField& Text2;      // resistance, Ω
    ui::MessageBox& messageBox;
};

// Converts live between Text1 and Text2, the field clicked last being the input. Resistance
// input is solved in closed form, clamped to the type's range and refined against GetR.
class RtdPanel {
public:
    // Attaches the handlers to the controls.
    RtdPanel(RtdSelection& selection, RtdControls controls);

    void Option1_Click(int index);
    void Text1_Click();
    void Text2_Click();
    void Text1_Change();
    void Text2_Change();

    // Always opposite once the main window has started.
    bool RtdTempIsInput = false;
    bool RtdResIsInput = false;

private:
    RtdSelection& m_selection;
    RtdControls m_controls;
    RtdCalculator m_calculator;
    ui::Subscriptions m_handlers;  // on the controls above; they end first
};

}  // namespace kelvora::rtd
