// SPDX-License-Identifier: MIT
#include <kelvora/resistance_thermometer.h>

#include <cmath>
#include <limits>
#include <stdexcept>
#include <string>

#include "common/solve.h"
#include "rtd/rtd_formula.h"
#include "rtd/rtd_types.h"
#include "rtd/temperature_search.h"
#include "sensor/calibration.h"
#include "sensor/messages.h"
#include "sensor/solvable_readings.h"
#include "sensor/tolerance.h"

namespace kelvora {
namespace {

using rtd::kRtdTypes;
using rtd::RtdType;

// Converts between temperature and resistance for the window's thermometer types, each object
// being a row index into kRtdTypes, a coefficient set and a calibrated flag. The row supplies the
// form, the range and the name; the set supplies the numbers, and formulaOf() joins the two before
// each evaluation. Resistance is evaluated directly, while temperature goes through a closed form,
// a refinement and, where needed, a bracketed solve. Calls for one value throw OutOfRange on input
// beyond the range; the span versions write NaN in that place and carry on.
constexpr double kNotConverted = std::numeric_limits<double>::quiet_NaN();

// The index is not checked here: it has to be one that findRtdType() found, after its negative
// result is ruled out, or one counted over kRtdTypes.
const RtdType& row(int index) { return kRtdTypes[std::size_t(index)]; }

Calibration standardSet(const RtdType& type) {
    return {double(type.R0), type.group->A, type.group->B, type.group->C};
}

rtd::RtdCoefficients formulaOf(const RtdType& type, const Calibration& c) {
    return {c.R0, c.A, c.B, c.C, type.group->form};
}

// The tolerance classes' family: the platinum group only.
std::string_view classKey(const RtdType& type) { return type.group == &rtd::kPlatinum ? "Pt" : ""; }

// R(t) − R solved over the whole range, from `start` when it is a number.
double solved(const rtd::RtdCoefficients& c, Limits range, double R, double start) {
    return solveBracketed([&c, R](double t) { return rtd::resistanceAt(c, t) - R; }, range.low,
                          range.high, start, kExactInverseTolerance);
}

// The temperature in °C of R Ω, known to lie within the range's resistances. The standard
// inverse is the window's: the closed form refined against R(t). Where the closed form fails
// (a calibrated set with B or C = 0) or its refinement does not end on a temperature, the
// forward function is solved instead.
double temperatureOf(const rtd::RtdCoefficients& c, Limits range, double R, Inverse inverse) {
    // Computed for the exact inverse too, where it serves only as the solver's starting point.
    const double start = rtd::closedFormTemperature(c, R);
    if (inverse == Inverse::Exact || std::isnan(start)) return solved(c, range, R, start);
    const rtd::FoundTemperature found =
        rtd::findTemperature(R, start, range, [&c](double t) { return rtd::resistanceAt(c, t); });
    return found.kind == rtd::FoundTemperature::Kind::Temperature ? found.t
                                                                  : solved(c, range, R, start);
}

}  // namespace

// Matches the powers of t in R0·(1 + α·(t − δ·(t/100)·(t/100 − 1) − β·(t/100 − 1)·(t/100)³)) with
// those of the A, B, C form. With α 0.00385, δ 1.5 and β 0.1 this gives A 3.90775e-3, B −5.775e-7
// and C −3.85e-12.
Calibration fromAlphaDeltaBeta(double R0, double alpha, double delta, double beta) {
    return {R0, alpha * (1 + delta / 100), -alpha * delta / 1e4, -alpha * beta / 1e8};
}

std::optional<ResistanceThermometer> ResistanceThermometer::find(std::string_view caption) {
    const int index = rtd::findRtdType(caption);
    if (index < 0) return std::nullopt;
    return ResistanceThermometer(index, standardSet(row(index)), false);
}

std::vector<ResistanceThermometer> ResistanceThermometer::all() {
    std::vector<ResistanceThermometer> types;
    for (int i = 0; i < int(kRtdTypes.size()); ++i)
        types.push_back(ResistanceThermometer(i, standardSet(row(i)), false));
    return types;
}

// The checks run from the caption to the form to the set, since each needs the one before:
// calibrationProblem() compares the given set with the type's standard one over the type's range.
// Only a set it has no objection to reaches the constructor.
ResistanceThermometer ResistanceThermometer::calibrated(std::string_view caption,
                                                        Calibration coefficients) {
    const int index = rtd::findRtdType(caption);
    if (index < 0)
        throw std::invalid_argument("'" + std::string(caption) +
                                    "' is not a resistance thermometer type");
    const RtdType& type = row(index);
    if (type.group->form != rtd::FormulaForm::Platinum)
        throw std::invalid_argument(std::string(type.caption) +
                                    " has no Callendar–Van Dusen form to calibrate");
    if (auto refusal =
            sensor::calibrationProblem(formulaOf(type, coefficients), type.group->temperature,
                                       formulaOf(type, standardSet(type))))
        throw *refusal;
    return ResistanceThermometer(index, coefficients, true);
}

std::string_view ResistanceThermometer::name() const { return row(m_index).caption; }

bool ResistanceThermometer::takesCalibration() const {
    return row(m_index).group->form == rtd::FormulaForm::Platinum;
}

bool ResistanceThermometer::isCalibrated() const { return m_calibrated; }

// The form decides, not the calibrated flag: a standard platinum type gives its standard set, a
// type of another form gives nothing.
std::optional<Calibration> ResistanceThermometer::coefficients() const {
    if (!takesCalibration()) return std::nullopt;
    return m_coefficients;
}

Limits ResistanceThermometer::temperatureRange() const { return row(m_index).group->temperature; }

double ResistanceThermometer::celsius(double t, Unit unit) const {
    return toCelsiusWithin(t, unit, temperatureRange());
}

// Takes R at the two temperature ends as the low and high limits, which relies on R rising with t.
// It uses the object's own set, so a calibrated sensor has limits of its own.
Limits ResistanceThermometer::resistanceRange() const {
    const rtd::RtdCoefficients c = formulaOf(row(m_index), m_coefficients);
    const Limits range = temperatureRange();
    return {rtd::resistanceAt(c, range.low), rtd::resistanceAt(c, range.high)};
}

double ResistanceThermometer::resistance(double t, Unit unit) const {
    const Limits range = temperatureRange();
    // The range and the formula are both in °C, so t is converted before either sees it; the
    // refusal still quotes t in the caller's unit.
    const double celsius = toCelsiusWithin(t, unit, range);
    if (!range.contains(celsius))
        throw OutOfRange(sensor::outsideText("the temperature", t, unit, name(), range));
    return rtd::resistanceAt(formulaOf(row(m_index), m_coefficients), celsius);
}

double ResistanceThermometer::temperature(double R, Inverse inverse, Unit unit) const {
    const Limits resistances = resistanceRange();
    // temperatureOf() expects a reading that has a solution within the range, so this test has to
    // come before it.
    if (!sensor::solvableReadings(resistances).contains(R))
        throw OutOfRange("the resistance " + sensor::valueText(R) + " Ω is outside " +
                         std::string(name()) + "'s " + sensor::signalRangeText(resistances, "Ω") +
                         " (" + sensor::temperatureRangeText(temperatureRange(), unit) + ")");
    const rtd::RtdCoefficients c = formulaOf(row(m_index), m_coefficients);
    return fromCelsius(temperatureOf(c, temperatureRange(), R, inverse), unit);
}

double ResistanceThermometer::sensitivity(double t, Unit unit) const {
    const Limits range = temperatureRange();
    const double celsius = toCelsiusWithin(t, unit, range);
    if (!range.contains(celsius))
        throw OutOfRange(sensor::outsideText("the temperature", t, unit, name(), range));
    // The slope is per °C. Multiplying by the size of one degree of `unit` in °C makes it per that
    // degree: 0.39 Ω/°C for a degree of 0.5 °C would be 0.195 Ω.
    const double ohmsPerCelsius =
        rtd::resistanceSlope(formulaOf(row(m_index), m_coefficients), celsius);
    return ohmsPerCelsius * differenceToCelsius(1.0, unit);
}

std::vector<std::string_view> ResistanceThermometer::toleranceClasses() const {
    return sensor::classNames(sensor::kPlatinumClasses, classKey(row(m_index)));
}

Limits ResistanceThermometer::toleranceRange(std::string_view cls) const {
    return sensor::toleranceRange(sensor::kPlatinumClasses, classKey(row(m_index)), name(), cls);
}

// toleranceAt() gives a width in °C, so it is converted as a difference, without the zero shift a
// temperature would get.
double ResistanceThermometer::tolerance(double t, std::string_view cls, Unit unit) const {
    return differenceFromCelsius(
        sensor::toleranceAt(sensor::kPlatinumClasses, classKey(row(m_index)), name(), cls, t, unit),
        unit);
}

// Both factors are per the same unit, so the unit cancels: 0.3 °C at 0.39 Ω/°C is 0.117 Ω.
double ResistanceThermometer::resistanceTolerance(double t, std::string_view cls, Unit unit) const {
    const double degrees = tolerance(t, cls, unit);
    return std::abs(degrees * sensitivity(t, unit));
}

void ResistanceThermometer::resistance(std::span<const double> t, std::span<double> out,
                                       Unit unit) const {
    // The loop indexes out by t's length, so the lengths are compared first.
    sensor::requireEqualLengths(t.size(), out.size());
    const rtd::RtdCoefficients c = formulaOf(row(m_index), m_coefficients);
    const Limits range = temperatureRange();
    for (std::size_t i = 0; i < t.size(); ++i) {
        const double celsius = toCelsiusWithin(t[i], unit, range);
        out[i] = range.contains(celsius) ? rtd::resistanceAt(c, celsius) : kNotConverted;
    }
}

void ResistanceThermometer::temperature(std::span<const double> R, std::span<double> out,
                                        Inverse inverse, Unit unit) const {
    sensor::requireEqualLengths(R.size(), out.size());
    const rtd::RtdCoefficients c = formulaOf(row(m_index), m_coefficients);
    const Limits range = temperatureRange();
    // The limits and the formula do not depend on the value, so they are worked out once for the
    // span. This is the same test temperature() makes, so what throws there becomes NaN here.
    const Limits resistances = sensor::solvableReadings(resistanceRange());
    for (std::size_t i = 0; i < R.size(); ++i)
        out[i] = resistances.contains(R[i])
                     ? fromCelsius(temperatureOf(c, range, R[i], inverse), unit)
                     : kNotConverted;
}

}  // namespace kelvora
