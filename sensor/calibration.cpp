// SPDX-License-Identifier: MIT
#include "sensor/calibration.h"

#include <kelvora/sensor.h>

#include <array>
#include <cmath>
#include <vector>

#include "sensor/messages.h"

namespace kelvora::sensor {
namespace {

struct Term {
    const char* name;
    double coefficient;
    double value;  // the term's share of R/R0 or of its slope
};

// The coefficient to blame: one whose term is not finite, else the most negative term.
const Term& culprit(const std::vector<Term>& terms) {
    const Term* worst = &terms.front();
    for (const Term& term : terms) {
        if (!std::isfinite(term.value)) return term;
        if (term.value < worst->value) worst = &term;
    }
    return *worst;
}

CalibrationRefused blame(const std::vector<Term>& terms, CalibrationRefused::Reason reason,
                         const std::string& what, double t, Limits range) {
    const Term& term = culprit(terms);
    return {std::string("the calibration's ") + term.name + " = " + valueText(term.coefficient) +
                " makes R(t) " + what + " at " + temperatureText(t, Unit::Celsius) +
                ": it must rise and stay above 0 Ω over " +
                temperatureRangeText(range, Unit::Celsius),
            term.name, reason, t};
}

// The coefficients beside their terms of R ÷ R0 or of dR/dt ÷ R0.
std::vector<Term> termsOf(const rtd::RtdCoefficients& c, const rtd::CvdTerms& shares) {
    std::vector<Term> terms{{"A", c.A, shares.A}, {"B", c.B, shares.B}};
    if (shares.C) terms.push_back({"C", c.C, *shares.C});
    return terms;
}

// Where the slope can be smallest: the ends, 0 °C, and below 0 °C the turning points of the
// cubic slope, 25 ± √(625 − B/(6C)).
std::vector<double> slopeMinima(const rtd::RtdCoefficients& c, Limits range) {
    std::vector<double> points{range.low, range.high};
    if (range.contains(0)) points.push_back(0);
    if (c.C != 0) {
        const double radicand = 625 - c.B / (6 * c.C);
        if (radicand >= 0)
            for (double t : {25 - std::sqrt(radicand), 25 + std::sqrt(radicand)})
                if (t > range.low && t < 0) points.push_back(t);
    }
    return points;
}

// The least rise over the range that doubles tell from none, as a share of R0.
constexpr double kLeastRise = 1e-9;

std::optional<CalibrationRefused> problemOf(const rtd::RtdCoefficients& c, Limits range) {
    using Reason = CalibrationRefused::Reason;
    if (!(c.R0 > 0) || !std::isfinite(c.R0))
        return CalibrationRefused(
            "the calibration's R0 = " + valueText(c.R0) + " Ω must be above 0 Ω", "R0",
            c.R0 <= 0 ? Reason::NotPositive : Reason::NotFinite);
    if (!kCalibrationR0.contains(c.R0))
        return CalibrationRefused("the calibration's R0 = " + valueText(c.R0) +
                                      " Ω is outside the " + signalRangeText(kCalibrationR0, "Ω") +
                                      " of resistance thermometers",
                                  "R0", Reason::OutOfBounds);
    for (const Term& term :
         std::array<Term, 3>{{{"A", c.A, c.A}, {"B", c.B, c.B}, {"C", c.C, c.C}}})
        if (!std::isfinite(term.coefficient))
            return CalibrationRefused(
                std::string("the calibration's ") + term.name + " is not a number", term.name,
                Reason::NotFinite);
    for (double t : slopeMinima(c, range)) {
        const double slope = rtd::resistanceSlope(c, t);
        if (!(slope > 0) || !std::isfinite(slope))
            return blame(termsOf(c, rtd::cvdSlopeTerms(c, t)), Reason::Falls, "fall", t, range);
    }
    // Rising, R(t) is lowest at the low end and highest at the high end.
    const double lowest = rtd::resistanceAt(c, range.low);
    if (!(lowest > 0) || !std::isfinite(lowest))
        return blame(termsOf(c, rtd::cvdResistanceTerms(c, range.low)), Reason::NotAboveZero,
                     "fall to " + valueText(lowest) + " Ω", range.low, range);
    const double highest = rtd::resistanceAt(c, range.high);
    if (!std::isfinite(highest))
        return blame(termsOf(c, rtd::cvdResistanceTerms(c, range.high)), Reason::Overflows,
                     "overflow", range.high, range);
    if (!(highest - lowest >= kLeastRise * c.R0)) {
        const std::vector<Term> terms = termsOf(c, rtd::cvdResistanceTerms(c, range.high));
        const Term& term = culprit(terms);
        return CalibrationRefused(
            std::string("the calibration's ") + term.name + " = " + valueText(term.coefficient) +
                " leaves R(t) all but flat over " + temperatureRangeText(range, Unit::Celsius),
            term.name, Reason::TooFlat);
    }
    return std::nullopt;
}

constexpr std::array<std::string_view, 4> kNames{"R0", "A", "B", "C"};

double& coefficient(rtd::RtdCoefficients& c, std::string_view name) {
    return name == "R0" ? c.R0 : name == "A" ? c.A : name == "B" ? c.B : c.C;
}

// `c` with its coefficient `name` taken from `standard`.
rtd::RtdCoefficients restored(rtd::RtdCoefficients c, rtd::RtdCoefficients standard,
                              std::string_view name) {
    coefficient(c, name) = coefficient(standard, name);
    return c;
}

}  // namespace

std::optional<CalibrationRefused> calibrationProblem(const rtd::RtdCoefficients& c, Limits range,
                                                     const rtd::RtdCoefficients& standard) {
    std::optional<CalibrationRefused> problem = problemOf(c, range);
    if (!problem) return problem;
    // A = 0 makes R(t) fall where B's term pulls it down, yet it is A that is out of place.
    if (!problemOf(restored(c, standard, problem->coefficient()), range)) return problem;
    for (const std::string_view name : kNames) {
        if (problemOf(restored(c, standard, name), range)) continue;
        rtd::RtdCoefficients typed = c;
        const std::string what = "the calibration's " + std::string(name) + " = " +
                                 valueText(coefficient(typed, name)) +
                                 " is out of place: the set " +
                                 (problem->reason() == CalibrationRefused::Reason::TooFlat
                                      ? "leaves R(t) all but flat"
                                      : "keeps R(t) from rising and staying above 0 Ω") +
                                 " over " + temperatureRangeText(range, Unit::Celsius) +
                                 ", and would not with the standard's " + std::string(name);
        return CalibrationRefused(what, name, problem->reason(), problem->at());
    }
    return problem;
}

}  // namespace kelvora::sensor
