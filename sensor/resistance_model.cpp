// SPDX-License-Identifier: MIT
#include "sensor/resistance_model.h"

#include <algorithm>
#include <cmath>

#include "common/solve.h"
#include "rtd/temperature_search.h"
#include "sensor/calibration.h"
#include "sensor/solvable_readings.h"

namespace kelvora::sensor {
namespace {

// °C: half the last digit of a table's temperatures. A reading printed for a range end (Pt100's
// 18.52 Ω at −200 °C) is rounded and may lie just beyond it (−200.000016 °C); it is taken, at
// its exact temperature, up to this far beyond either end. The formulas hold there as within.
constexpr double kEndAllowance = 0.005;

constexpr Limits readingTemperatures(Limits range) {
    return {range.low - kEndAllowance, range.high + kEndAllowance};
}

constexpr std::string_view kCvdNames[] = {"R0", "A", "B", "C"};
constexpr std::string_view kCvdUnits[] = {"Ω", "°C⁻¹", "°C⁻²", "°C⁻⁴"};

rtd::RtdCoefficients formulaOf(rtd::FormulaForm form, const Calibration& c) {
    return {c.R0, c.A, c.B, c.C, form};
}

// R at the ends of `range` (°C), found once a sensor rather than once a value.
Limits readingsOf(const rtd::RtdCoefficients& formula, Limits range) {
    return {rtd::resistanceAt(formula, range.low), rtd::resistanceAt(formula, range.high)};
}

}  // namespace

ResistanceModel::ResistanceModel(const Family& family, ResistanceCurve curve, Calibration set,
                                 bool calibrated)
    : Model(family),
      m_curve(std::move(curve)),
      m_set(set),
      m_formula(formulaOf(m_curve.form, set)),
      m_readings(readingsOf(m_formula, readingTemperatures(m_curve.temperature))),
      m_rangeReadings(readingsOf(m_formula, m_curve.temperature)),
      m_calibrated(calibrated) {}

bool ResistanceModel::takes(double R, Inverse) const {
    return solvableReadings(m_readings).contains(R);
}

// The standard inverse is the window's: the closed form refined against R(t). Where the
// closed form fails (a calibrated set with B or C = 0) or its refinement does not end on a
// temperature within the range (as for a reading in the allowance), the forward function is
// solved instead.
double ResistanceModel::temperatureAt(double R, Inverse inverse) const {
    const double start = rtd::closedFormTemperature(m_formula, R);
    if (inverse == Inverse::Exact || std::isnan(start)) return solved(R, start);
    const rtd::FoundTemperature found = rtd::findTemperature(
        R, start, temperatureRange(), [this](double t) { return signalAt(t); });
    return found.kind == rtd::FoundTemperature::Kind::Temperature ? found.t : solved(R, start);
}

std::optional<Calibration> ResistanceModel::coefficients() const {
    if (!takesCalibration()) return std::nullopt;
    return m_set;
}

std::vector<std::string_view> ResistanceModel::coefficientNames() const {
    if (!takesCalibration()) return {};
    return {std::begin(kCvdNames), std::end(kCvdNames)};
}

std::vector<std::string_view> ResistanceModel::coefficientUnits() const {
    if (!takesCalibration()) return {};
    return {std::begin(kCvdUnits), std::end(kCvdUnits)};
}

std::vector<double> ResistanceModel::coefficientValues() const {
    if (!takesCalibration()) return {};
    return {m_set.R0, m_set.A, m_set.B, m_set.C};
}

// R(t) − R solved over the readings' temperatures, from `start` when it is a number. A reading
// within R over the range has its temperature within it, though the solve may end a rounding
// beyond an end.
double ResistanceModel::solved(double R, double start) const {
    const Limits range = readingTemperatures(temperatureRange());
    const double t = solveBracketed([this, R](double t) { return signalAt(t) - R; }, range.low,
                                    range.high, start, kExactInverseTolerance);
    if (!m_rangeReadings.contains(R)) return t;
    return std::clamp(t, temperatureRange().low, temperatureRange().high);
}

std::shared_ptr<const Model> calibratedModel(const Family& family, ResistanceCurve curve,
                                             std::span<const double> values,
                                             const Calibration& standard) {
    const Calibration set{values[0], values[1], values[2], values[3]};
    if (auto refusal = calibrationProblem(formulaOf(curve.form, set), curve.temperature,
                                          formulaOf(curve.form, standard)))
        throw *refusal;
    return std::make_shared<ResistanceModel>(family, std::move(curve), set, true);
}

}  // namespace kelvora::sensor
