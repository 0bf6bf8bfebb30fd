// SPDX-License-Identifier: MIT
#pragma once

#include "rtd/rtd_formula.h"
#include "rtd/rtd_selection.h"
#include "ui/controls.h"

namespace kelvora::rtd {

// GetR and GetTr for the selected type. A refused or failed calculation tells the user in a
// message box and returns 0; the caller cannot tell that from a result of 0.
class RtdCalculator {
public:
    RtdCalculator(const RtdSelection& selection, const ui::OptionGroup& Option1,
                  ui::MessageBox& messageBox)
        : m_selection(selection), m_Option1(Option1), m_messageBox(messageBox) {}

    // Resistance in Ω at t °C; warns and returns 0 outside the group's range.
    double GetR(double t) const;
    // Temperature in °C at R Ω in closed form, unchecked against any range.
    double GetTr(double R) const;

private:
    const RtdSelection& m_selection;
    const ui::OptionGroup& m_Option1;
    ui::MessageBox& m_messageBox;
};

}  // namespace kelvora::rtd
