/*
 * Evaluates the selected type's resistance polynomial with the coefficients held in the selection,
 * once the temperature has passed the group's range. Failures after a type is found show a message
 * and give 0.
 */
#include <cmath>

#include "rtd/rtd_calculator.h"
#include "rtd/rtd_messages.h"

namespace kelvora::rtd {

double RtdCalculator::GetR(double t) const {
    const RtdGroup* group = m_selection.group();
    if (group == nullptr) return 0.0;
    if (!group->temperature.contains(t)) {
        m_messageBox.show(rangeWarning(m_Option1.caption(m_selection.RtdTypeIndex), *group),
                          kOutOfRangeTitle);
        return 0.0;
    }

    const double R0 = m_selection.RtdR0, A = m_selection.RtdA, B = m_selection.RtdB,
                 C = m_selection.RtdC;
    double s = 1 + A * t;
    if (group->form == FormulaForm::Copper) {
        s = s + (B * t) * (t - 100);
        s = s + (t * t * C) * (t - 100);
    } else {
        s = s + B * (t * t);
        // At −100 °C, t³·(t − 100) is 2·10⁸, so a negative C lowers the resistance; at 0 °C the
        // term vanishes.
        if (t < 0) s = s + (t * t * t) * ((t - 100) * C);  // Callendar–Van Dusen below 0 °C
    }
    const double R = R0 * s;
    if (!std::isfinite(R)) {
        m_messageBox.show(kUnrealisticTemperatureMessage, kFriendlyNoticeTitle);
        return 0.0;
    }
    return R;
}

}  // namespace kelvora::rtd
