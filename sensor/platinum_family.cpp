// SPDX-License-Identifier: MIT
// Platinum of any R0 on each curve of platinum_curves.h, in the window's Callendar–Van Dusen
// formula.
#include "sensor/platinum_family.h"

#include <string>

#include "rtd/rtd_types.h"
#include "sensor/platinum_curves.h"
#include "sensor/r0_name.h"
#include "sensor/resistance_model.h"

namespace kelvora::sensor {
namespace {

struct Named {
    const PlatinumCurve* curve;
    double R0;
};

// The curve and R0 of `name`; nothing for a name of no curve, or of one of the window's types.
std::optional<Named> parse(std::string_view name) {
    if (rtd::findRtdType(name) >= 0) return std::nullopt;
    // The IEC curve's suffix, "", ends every name: it is tried last.
    for (auto curve = std::rbegin(kPlatinumCurves); curve != std::rend(kPlatinumCurves); ++curve)
        if (const std::optional<double> R0 = r0OfName(name, "Pt", curve->suffix))
            return Named{&*curve, *R0};
    return std::nullopt;
}

ResistanceCurve curveOf(std::string_view name, const PlatinumCurve& curve) {
    return {std::string(name), rtd::FormulaForm::Platinum, curve.temperature, curve.classKey,
            curve.source};
}

Calibration standardSet(const Named& named) {
    return {named.R0, named.curve->A, named.curve->B, named.curve->C};
}

std::vector<std::string_view> listed() {
    std::vector<std::string_view> names;
    for (const PlatinumCurve& curve : kPlatinumCurves)
        names.insert(names.end(), curve.listed.begin(), curve.listed.end());
    return names;
}

std::shared_ptr<const Model> make(std::string_view name) {
    const std::optional<Named> named = parse(name);
    if (!named) return nullptr;
    return std::make_shared<ResistanceModel>(kPlatinumOfAnyR0, curveOf(name, *named->curve),
                                             standardSet(*named), false);
}

std::shared_ptr<const Model> withCoefficients(std::string_view name,
                                              std::span<const double> values) {
    const std::optional<Named> named = parse(name);
    if (!named) return nullptr;
    return calibratedModel(kPlatinumOfAnyR0, curveOf(name, *named->curve), values,
                           standardSet(*named));
}

}  // namespace

const Family kPlatinumOfAnyR0{
    "resistance", "Ω", "Ω", 1, false, kPlatinumClasses, listed, make, withCoefficients, "platinum"};

}  // namespace kelvora::sensor
