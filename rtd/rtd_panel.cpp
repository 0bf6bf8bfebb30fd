#include "rtd/rtd_panel.h"

#include <cmath>
#include <string>

#include "common/field_value.h"
#include "common/fixed_format.h"
#include "rtd/rtd_messages.h"

namespace kelvora::rtd {
namespace {

constexpr double kTolerance = 0.0001;  // Ω, times the scale
constexpr int kMaxReversals = 5;
constexpr int kMaxIterations = 50000;

}  // namespace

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
    double t = m_calculator.GetTr(R);  // 0 after GetTr's own message
    const RtdGroup* group = m_selection.group();
    if (group == nullptr) return;

    // A starting value outside the range shows the range end only when the resistance lies
    // beyond that end's resistance too. Copper's cubic start can be 0.3 °C off, so a
    // resistance just inside the range (Cu100 at 78.5 Ω, about -49.96 °C) is refined from the
    // end instead of being shown as the end.
    const Limits range = group->temperature;
    if (t < range.low || t > range.high) {
        const bool belowRange = t < range.low;
        const double end = belowRange ? range.low : range.high;
        const double endResistance = m_calculator.GetR(end);
        if (belowRange ? R < endResistance : R > endResistance) {
            m_controls.Text1.setText(formatFixed(end, 0));
            return;
        }
        t = end;
    }
    refine(R, t);
}

void RtdPanel::refine(double R, double t) {
    const Limits range = m_selection.group()->temperature;
    double R1 = m_calculator.GetR(t);
    const double e0 = std::abs(R1 - R);  // the starting error, never updated
    double direction = 1;
    int reversals = 0;
    double scale = 1;
    int count = 0;
    double divisor = 10;
    while (std::abs(R1 - R) >= scale * kTolerance) {
        count = count + 1;
        t = t * (1 + direction * (R1 - R) / divisor / R);
        // After GetTr failed, t stays 0 and the halved divisor finally overflows the
        // correction: the conversion ends here, silently.
        if (!std::isfinite(t)) return;
        if (!range.contains(t)) {
            m_controls.Text1.setText(kBeyondRangeMarker);
            return;
        }
        R1 = m_calculator.GetR(t);
        if (std::abs(R1 - R) > e0) {
            direction = -direction;
            reversals = reversals + 1;
        }
        if (reversals >= kMaxReversals || count >= kMaxIterations) {
            scale = 5;
            divisor = divisor / 2;
        }
    }
    m_controls.Text1.setText(formatTemperature(t));
}

}  // namespace kelvora::rtd
