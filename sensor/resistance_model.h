// SPDX-License-Identifier: MIT
#pragma once

#include <string>

#include "rtd/rtd_formula.h"
#include "sensor/family.h"

namespace kelvora::sensor {

// What a resistance thermometer of the Callendar–Van Dusen or copper form is beside its set:
// its name, the form, its range and which tolerance classes are its own.
struct ResistanceCurve {
    std::string name;
    rtd::FormulaForm form;
    Limits temperature;         // °C
    std::string_view classKey;  // "Pt" for IEC 60751's classes, "" for none
    std::string_view source;    // the formula's
};

// One resistance thermometer of the window's formulas: R(t) by its form and set, inverted by
// the window's closed form and refinement or solved exactly.
class ResistanceModel final : public Model {
public:
    ResistanceModel(const Family& family, ResistanceCurve curve, Calibration set, bool calibrated);

    std::string_view name() const override { return m_curve.name; }
    std::string_view classKey() const override { return m_curve.classKey; }
    std::string_view source() const override { return m_curve.source; }
    Limits temperatureRange() const override { return m_curve.temperature; }

    double signalAt(double celsius) const override { return rtd::resistanceAt(m_formula, celsius); }
    double slopeAt(double celsius) const override {
        return rtd::resistanceSlope(m_formula, celsius);
    }

    // Both inverses take R over the whole range and its allowance.
    Limits readings(Inverse) const override { return m_readings; }
    bool takes(double R, Inverse) const override;
    double temperatureAt(double R, Inverse inverse) const override;

    bool takesLeads() const override { return true; }
    bool takesCalibration() const override { return m_curve.form == rtd::FormulaForm::Platinum; }
    bool isCalibrated() const override { return m_calibrated; }
    std::optional<Calibration> coefficients() const override;
    std::vector<std::string_view> coefficientNames() const override;
    std::vector<double> coefficientValues() const override;
    std::vector<std::string_view> coefficientUnits() const override;

private:
    double solved(double R, double start) const;

    ResistanceCurve m_curve;
    Calibration m_set;
    rtd::RtdCoefficients m_formula;
    Limits m_readings;       // Ω: what both inverses take
    Limits m_rangeReadings;  // Ω: R at the range's own ends
    bool m_calibrated;
};

// The Callendar–Van Dusen set `values` (R0, A, B, C) of `curve`, refused as
// Sensor::calibrated says where it cannot stand for a sensor over the curve's range;
// `standard` is the curve's own set, for naming the coefficient out of place.
std::shared_ptr<const Model> calibratedModel(const Family& family, ResistanceCurve curve,
                                             std::span<const double> values,
                                             const Calibration& standard);

}  // namespace kelvora::sensor
