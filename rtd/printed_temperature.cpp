// SPDX-License-Identifier: MIT
#include "rtd/printed_temperature.h"

#include <array>
#include <cmath>

#include "common/fixed_format.h"
#include "rtd/quick_temperature.h"

namespace kelvora::rtd {
namespace {

// quickTemperatureError's premise for both platinum groups.
static_assert(kPlatinum.A > 0 && kPlatinum.B < 0 && kPlatinum.C < 0);
static_assert(kBA.A > 0 && kBA.B < 0 && kBA.C < 0);

bool holdsOwnCoefficients(const RtdSelection& selection) {
    const RtdCoefficients own =
        standardCoefficients(kRtdTypes[std::size_t(selection.RtdTypeIndex)]);
    return selection.RtdR0 == own.R0 && selection.RtdA == own.A && selection.RtdB == own.B &&
           selection.RtdC == own.C;
}

}  // namespace

double quickTemperatureErrorOf(int index) {
    static const std::array<double, kRtdTypes.size()> errors = [] {
        std::array<double, kRtdTypes.size()> each{};
        for (std::size_t i = 0; i < kRtdTypes.size(); ++i) {
            const RtdGroup& group = *kRtdTypes[i].group;
            each[i] =
                group.form == FormulaForm::Platinum
                    ? quickTemperatureError(standardCoefficients(kRtdTypes[i]), group.temperature)
                    : INFINITY;
        }
        return each;
    }();
    return errors.at(std::size_t(index));
}

std::optional<double> temperatureToPrint(const RtdSelection& selection, double R) {
    const RtdGroup* group = selection.group();
    if (group == nullptr || group->form != FormulaForm::Platinum || !(R > 0) ||
        !holdsOwnCoefficients(selection))
        return std::nullopt;
    const double t = quickTemperature(selection.coefficients(), R);
    const double error = quickTemperatureErrorOf(selection.RtdTypeIndex);
    const Limits range = group->temperature;
    if (!(t >= range.low + error && t <= range.high - error) ||
        printsOtherwiseWithin(t, error, kTemperatureDecimals))
        return std::nullopt;
    return t;
}

}  // namespace kelvora::rtd
