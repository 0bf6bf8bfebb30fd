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

// What the quick path needs of one type, worked out once: its own coefficients, which the
// registers must hold, the proven distance, and the temperatures printed that far inside the
// range (none for copper).
struct QuickType {
    RtdCoefficients own;
    double error;
    Limits printable;
};

QuickType quickTypeFor(const RtdType& type) {
    const RtdCoefficients own = standardCoefficients(type);
    const Limits range = type.group->temperature;
    if (own.form != FormulaForm::Platinum) return {own, INFINITY, {NAN, NAN}};
    const double error = quickTemperatureError(own, range);
    return {own, error, {range.low + error, range.high - error}};
}

// At start-up, from the catalogue's constants: a value then costs no guard.
const std::array<QuickType, kRtdTypes.size()> kQuickTypes = [] {
    std::array<QuickType, kRtdTypes.size()> each{};
    for (std::size_t i = 0; i < kRtdTypes.size(); ++i) each[i] = quickTypeFor(kRtdTypes[i]);
    return each;
}();

}  // namespace

double quickTemperatureErrorOf(int index) { return kQuickTypes.at(std::size_t(index)).error; }

std::optional<double> temperatureToPrint(const RtdSelection& selection, double R) {
    if (!isRtdIndex(selection.RtdTypeIndex) || !(R > 0)) return std::nullopt;
    const QuickType& type = kQuickTypes[std::size_t(selection.RtdTypeIndex)];
    const RtdCoefficients& own = type.own;
    if (selection.RtdR0 != own.R0 || selection.RtdA != own.A || selection.RtdB != own.B ||
        selection.RtdC != own.C || own.form != FormulaForm::Platinum)
        return std::nullopt;
    const double t = quickTemperature(own, R);
    if (!type.printable.contains(t) || printsOtherwiseWithin(t, type.error, kTemperatureDecimals))
        return std::nullopt;
    return t;
}

}  // namespace kelvora::rtd
