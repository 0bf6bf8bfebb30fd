// SPDX-License-Identifier: MIT
#include "rtd/rtd_calculator.h"

#include <cmath>

#include "rtd/rtd_formula.h"
#include "rtd/rtd_messages.h"

namespace kelvora::rtd {

double RtdCalculator::GetR(double t) const {
    // Without a selected group there is neither a range nor a formula, so the 0 comes back without
    // a message.
    const RtdGroup* group = m_selection.group();
    if (group == nullptr) return 0.0;
    if (!group->temperature.contains(t)) {
        m_messageBox.show(rangeWarning(m_Option1.caption(m_selection.RtdTypeIndex), *group),
                          translated(kOutOfRangeTitle));
        return 0.0;
    }

    const double R = resistanceAt(m_selection.coefficients(), t);
    // The range check bounds t but not the coefficients, so the product can still overflow.
    if (!std::isfinite(R)) {
        m_messageBox.show(translated(kUnrealisticTemperatureMessage),
                          translated(kFriendlyNoticeTitle));
        return 0.0;
    }
    return R;
}

double RtdCalculator::GetTr(double R) const {
    if (m_selection.group() == nullptr) return 0.0;
    const double t = closedFormTemperature(m_selection.coefficients(), R);
    // closedFormTemperature turns a step that is not finite into NaN, so this one test also covers
    // infinities.
    if (std::isnan(t)) {
        m_messageBox.show(translated(kUnrealisticResistanceMessage),
                          translated(kFriendlyNoticeTitle));
        return 0.0;
    }
    return t;
}

}  // namespace kelvora::rtd
