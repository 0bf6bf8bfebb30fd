// SPDX-License-Identifier: MIT
#include "rtd/rtd_panel.h"

#include <string>

#include "common/field_value.h"
#include "rtd/rtd_conversion.h"

namespace kelvora::rtd {
// Keeps a temperature field and a resistance field in step, each edit of one rewriting the other
// through the calculator. A write to a field can raise its change handler too, so two flags name
// the current input, and the other field's handler returns at once instead of converting back.
// Clicks and a type change set the flags before any text is written.
RtdPanel::RtdPanel(RtdSelection& selection, RtdControls controls)
    : m_selection(selection),
      m_controls(controls),
      m_calculator(selection, controls.Option1, controls.messageBox) {
    m_handlers += m_controls.Option1.onClick([this](int index) { Option1_Click(index); });
    m_handlers += m_controls.Text1.onClick([this] { Text1_Click(); });
    m_handlers += m_controls.Text2.onClick([this] { Text2_Click(); });
    m_handlers += m_controls.Text1.onChange([this] { Text1_Change(); });
    m_handlers += m_controls.Text2.onChange([this] { Text2_Change(); });
}

void RtdPanel::Option1_Click(int index) {
    m_selection.select(index);
    // Set before the write below, since Text1_Change returns early while resistance counts as the
    // input.
    RtdResIsInput = false;
    RtdTempIsInput = true;
    m_controls.Text1.setText("0");
    Text1_Change();  // converts even when the write above changed nothing
}

void RtdPanel::Text1_Click() {
    RtdTempIsInput = true;
    RtdResIsInput = false;
}

void RtdPanel::Text2_Click() {
    RtdResIsInput = true;
    RtdTempIsInput = false;
}

void RtdPanel::Text1_Change() {
    if (RtdResIsInput) return;
    m_controls.Text2.setText(resistanceText(m_calculator, fieldValue(m_controls.Text1.text())));
}

void RtdPanel::Text2_Change() {
    if (RtdTempIsInput) return;
    const std::string text = m_controls.Text2.text();
    // An emptied field leaves the temperature as it is, and it also ends the call that clearing
    // Text2 below may raise.
    if (text.empty()) return;
    const ShownTemperature shown =
        temperatureText(m_calculator, m_selection, fieldValue(text), m_controls.messageBox);
    if (shown.kind == ShownTemperature::Kind::NonPositive) {
        m_controls.Text2.setText("");
        return;
    }
    // With no text to show, Text1 keeps its previous value.
    if (!shown.text.empty()) m_controls.Text1.setText(shown.text);
}

}  // namespace kelvora::rtd
