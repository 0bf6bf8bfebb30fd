// SPDX-License-Identifier: MIT
// The resistance thermometers of the window: each type's group formula with its R0 or a
// calibrated set.
#include "sensor/resistance_family.h"

#include <string>

#include "rtd/rtd_types.h"
#include "sensor/resistance_model.h"

namespace kelvora::sensor {
namespace {

using rtd::kRtdTypes;
using rtd::RtdType;

Calibration standardSet(const RtdType& type) {
    const rtd::RtdCoefficients c = rtd::standardCoefficients(type);
    return {c.R0, c.A, c.B, c.C};
}

// The tolerance classes are the platinum group's only, as is a standard to name; the copper
// and BA sets are the window's own.
ResistanceCurve curveOf(const RtdType& type) {
    const bool platinum = type.group == &rtd::kPlatinum;
    return {std::string(type.caption), type.group->form, type.group->temperature,
            platinum ? "Pt" : "", platinum ? "IEC 60751:2008" : ""};
}

const RtdType* findType(std::string_view caption) {
    const int index = rtd::findRtdType(caption);
    return index < 0 ? nullptr : &kRtdTypes[std::size_t(index)];
}

std::vector<std::string_view> captions() {
    std::vector<std::string_view> names;
    for (const RtdType& type : kRtdTypes) names.push_back(type.caption);
    return names;
}

std::shared_ptr<const Model> make(std::string_view caption) {
    const RtdType* type = findType(caption);
    if (!type) return nullptr;
    return std::make_shared<ResistanceModel>(kResistanceThermometers, curveOf(*type),
                                             standardSet(*type), false);
}

std::shared_ptr<const Model> withCoefficients(std::string_view caption,
                                              std::span<const double> values) {
    const RtdType* type = findType(caption);
    if (!type) return nullptr;
    return calibratedModel(kResistanceThermometers, curveOf(*type), values, standardSet(*type));
}

}  // namespace

const Family kResistanceThermometers{"resistance",
                                     "Ω",
                                     "Ω",
                                     1,
                                     false,
                                     kPlatinumClasses,
                                     captions,
                                     make,
                                     withCoefficients,
                                     "resistance thermometer"};

}  // namespace kelvora::sensor
