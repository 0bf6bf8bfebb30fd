// SPDX-License-Identifier: MIT
// The resistance thermometers: each group's formula with a type's R0 or a calibrated set,
// inverted by the window's closed form and refinement or solved exactly.
#include "sensor/resistance_family.h"

#include <cmath>
#include <stdexcept>
#include <string>

#include "common/solve.h"
#include "rtd/rtd_formula.h"
#include "rtd/rtd_types.h"
#include "rtd/temperature_search.h"
#include "sensor/calibration.h"
#include "sensor/solvable_readings.h"

namespace kelvora::sensor {
namespace {

using rtd::kRtdTypes;
using rtd::RtdType;

Calibration standardSet(const RtdType& type) {
    const rtd::RtdCoefficients c = rtd::standardCoefficients(type);
    return {c.R0, c.A, c.B, c.C};
}

rtd::RtdCoefficients formulaOf(const RtdType& type, const Calibration& c) {
    return {c.R0, c.A, c.B, c.C, type.group->form};
}

// °C: half the last digit of a table's temperatures. A reading printed for a range end (Pt100's
// 18.52 Ω at −200 °C) is rounded and may lie just beyond it (−200.000016 °C); it is taken, at
// its exact temperature, up to this far beyond either end. The formulas hold there as within.
constexpr double kEndAllowance = 0.005;

constexpr Limits readingTemperatures(Limits range) {
    return {range.low - kEndAllowance, range.high + kEndAllowance};
}

class ResistanceModel final : public Model {
public:
    ResistanceModel(const RtdType& type, Calibration set, bool calibrated)
        : Model(kResistanceThermometers),
          m_type(type),
          m_set(set),
          m_formula(formulaOf(type, set)),
          m_readings(readingsOf(m_formula, readingTemperatures(type.group->temperature))),
          m_calibrated(calibrated) {}

    std::string_view name() const override { return m_type.caption; }
    // The tolerance classes are the platinum group's only.
    std::string_view classKey() const override {
        return m_type.group == &rtd::kPlatinum ? "Pt" : "";
    }
    Limits temperatureRange() const override { return m_type.group->temperature; }

    double signalAt(double celsius) const override { return rtd::resistanceAt(m_formula, celsius); }
    double slopeAt(double celsius) const override {
        return rtd::resistanceSlope(m_formula, celsius);
    }

    // Both inverses take R over the whole range and its allowance.
    Limits readings(Inverse) const override { return m_readings; }
    bool takes(double R, Inverse) const override {
        return solvableReadings(m_readings).contains(R);
    }

    // The standard inverse is the window's: the closed form refined against R(t). Where the
    // closed form fails (a calibrated set with B or C = 0) or its refinement does not end on a
    // temperature within the range (as for a reading in the allowance), the forward function is
    // solved instead.
    double temperatureAt(double R, Inverse inverse) const override {
        const double start = rtd::closedFormTemperature(m_formula, R);
        if (inverse == Inverse::Exact || std::isnan(start)) return solved(R, start);
        const rtd::FoundTemperature found = rtd::findTemperature(
            R, start, temperatureRange(), [this](double t) { return signalAt(t); });
        return found.kind == rtd::FoundTemperature::Kind::Temperature ? found.t : solved(R, start);
    }

    bool takesLeads() const override { return true; }

    bool takesCalibration() const override {
        return m_type.group->form == rtd::FormulaForm::Platinum;
    }
    bool isCalibrated() const override { return m_calibrated; }
    std::optional<Calibration> coefficients() const override {
        if (!takesCalibration()) return std::nullopt;
        return m_set;
    }

private:
    // R(t) − R solved over the readings' temperatures, from `start` when it is a number.
    double solved(double R, double start) const {
        const Limits range = readingTemperatures(temperatureRange());
        return solveBracketed([this, R](double t) { return signalAt(t) - R; }, range.low,
                              range.high, start, kExactInverseTolerance);
    }

    // R at the ends of `range` (°C), found once a sensor rather than once a value.
    static Limits readingsOf(const rtd::RtdCoefficients& formula, Limits range) {
        return {rtd::resistanceAt(formula, range.low), rtd::resistanceAt(formula, range.high)};
    }

    const RtdType& m_type;
    Calibration m_set;
    rtd::RtdCoefficients m_formula;
    Limits m_readings;  // Ω: what both inverses take
    bool m_calibrated;
};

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
    return std::make_shared<ResistanceModel>(*type, standardSet(*type), false);
}

std::shared_ptr<const Model> calibrate(std::string_view caption, const Calibration& set) {
    const RtdType* type = findType(caption);
    if (!type) return nullptr;
    if (type->group->form != rtd::FormulaForm::Platinum)
        throw std::invalid_argument(std::string(type->caption) +
                                    " has no Callendar–Van Dusen form to calibrate");
    if (auto refusal = calibrationProblem(formulaOf(*type, set), type->group->temperature,
                                          rtd::standardCoefficients(*type)))
        throw *refusal;
    return std::make_shared<ResistanceModel>(*type, set, true);
}

}  // namespace

const Family kResistanceThermometers{"resistance",     "Ω",      "Ω",  1,        false,
                                     kPlatinumClasses, captions, make, calibrate};

}  // namespace kelvora::sensor
