#include "rtd/rtd_panel.h"

#include <string>

#include "common/field_value.h"
#include "common/fixed_format.h"
#include "rtd/rtd_messages.h"
#include "rtd/temperature_search.h"

namespace kelvora::rtd {
RtdPanel::RtdPanel(RtdSelection& selection, RtdControls controls)
    : m_selection(selection),
      m_controls(controls),
      m_calculator(selection, controls.Option1, controls.messageBox) {
    m_controls.Option1.onClick([this](int index) { Option1_Click(index); });
    m_controls.Text1.onClick([this] { Text1_Click(); });
    m_controls.Text2.onClick([this] { Text2_Click(); });
    m_controls.Text1.onChange([this] { Text1_Change(); });
    m_controls.Text2.onChange([this] { Text2_Change(); });
}

void RtdPanel::Option1_Click(int index) {
    m_selection.select(index);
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
    const double R = m_calculator.GetR(fieldValue(m_controls.Text1.text()));  // 0 after its warning
    m_controls.Text2.setText(formatSignal(R));
}

void RtdPanel::Text2_Change() {
    if (RtdTempIsInput) return;
    const std::string text = m_controls.Text2.text();
    if (text.empty()) return;
    const double R = fieldValue(text);
    if (R <= 0) {
        m_controls.messageBox.show(kNonPositiveResistanceMessage, kOutOfRangeTitle);
        m_controls.Text2.setText("");
        return;
    }
    const double start = m_calculator.GetTr(R);  // 0 after GetTr's own message
    const RtdGroup* group = m_selection.group();
    if (group == nullptr) return;
    const FoundTemperature found = findTemperature(
        R, start, group->temperature, [this](double t) { return m_calculator.GetR(t); });
    switch (found.kind) {
        case FoundTemperature::Kind::Temperature:
            m_controls.Text1.setText(formatTemperature(found.t));
            break;
        case FoundTemperature::Kind::RangeEnd:
            m_controls.Text1.setText(formatFixed(found.t, 0));
            break;
        case FoundTemperature::Kind::BeyondRange:
            m_controls.Text1.setText(kBeyondRangeMarker);
            break;
        case FoundTemperature::Kind::Nothing:
            break;
    }
}

}  // namespace kelvora::rtd
