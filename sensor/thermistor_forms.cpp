// SPDX-License-Identifier: MIT
#include "sensor/thermistor_forms.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "sensor/coefficient_check.h"
#include "sensor/messages.h"
#include "sensor/thermistor_sets.h"

namespace kelvora::sensor {
namespace {

using Reason = CalibrationRefused::Reason;

// Ω: from a milliohm to ten gigaohm, beyond every thermistor made, so that a slip is refused.
constexpr Limits kThermistorResistance{1e-3, 1e10};
// ln Ω: where a Steinhart–Hart set's R may lie at the range's ends, a double's own limits.
constexpr double kLargestLog = 700;

Limits rangeOf(std::span<const double> values) { return {values[3], values[4]}; }

// The range's own refusal, or that of R at its ends: beyond a double.
std::optional<CalibrationRefused> endsProblem(std::span<const double> values,
                                              std::span<const std::string_view> names,
                                              double lnAtLow, std::string_view culprit) {
    if (std::isfinite(lnAtLow) && std::abs(lnAtLow) < kLargestLog) return std::nullopt;
    const Limits range = rangeOf(values);
    const auto at = std::find(names.begin(), names.end(), culprit) - names.begin();
    return CalibrationRefused(wrongWayText(culprit, values[std::size_t(at)], "overflow", range.low,
                                           "fall and stay a number of Ω", range),
                              culprit, Reason::Overflows, range.low);
}

}  // namespace

double SteinhartHart::logResistance(double kelvin) const {
    const double y = 1 / kelvin;
    // Cardano's root of C·L³ + B·L + (A − y) = 0 where it has one, else the line's; then
    // Newton's steps to every digit, as rounding in the root's two cube roots leaves some.
    double L = (y - A) / B;
    if (C != 0) {
        const double p = B / C, q = (A - y) / C;
        const double disc = q * q / 4 + p * p * p / 27;
        if (disc >= 0)
            L = std::cbrt(-q / 2 + std::sqrt(disc)) + std::cbrt(-q / 2 - std::sqrt(disc));
    }
    constexpr int kMostSteps = 50;
    for (int i = 0; i < kMostSteps; ++i) {
        const double step = (A + L * (B + C * L * L) - y) / (B + 3 * C * L * L);
        L -= step;
        if (!(std::abs(step) > 1e-15 * std::max(1.0, std::abs(L)))) break;
    }
    return L;
}

double SteinhartHart::kelvinAt(double R) const {
    const double L = std::log(R);
    return 1 / (A + L * (B + C * L * L));
}

double SteinhartHart::slope(double kelvin) const {
    const double L = logResistance(kelvin);
    return -std::exp(L) / (kelvin * kelvin * (B + 3 * C * L * L));
}

std::optional<CalibrationRefused> SteinhartHart::problem(std::span<const double> values) {
    const auto& names = kSteinhartHartNames;
    if (auto problem = notFinite(names, values)) return problem;
    const Limits range = rangeOf(values);
    if (auto problem = rangeProblem("tmin", range.low, "tmax", range.high)) return problem;
    const SteinhartHart set(values);
    const double high = set.logResistance(range.low + kZeroCelsius);
    const double low = set.logResistance(range.high + kZeroCelsius);
    if (auto problem = endsProblem(values, names, high, "A")) return problem;
    // R(T) falls where d(1/T)/d ln R = B + 3·C·(ln R)² is above 0, least at ln R = 0 or at the
    // end farther from it.
    const double worst = set.C >= 0 ? std::clamp(0.0, std::min(low, high), std::max(low, high))
                                    : (std::abs(low) > std::abs(high) ? low : high);
    const bool found =
        std::abs(set.kelvinAt(std::exp(high)) - (range.low + kZeroCelsius)) < 1e-6 * kZeroCelsius;
    if (found && low < high && set.B + 3 * set.C * worst * worst > 0) return std::nullopt;
    const std::string_view culprit = set.B <= 0 ? "B" : "C";
    const double at =
        found ? std::clamp(1 / (set.A + worst * (set.B + set.C * worst * worst)) - kZeroCelsius,
                           range.low, range.high)
              : range.low;
    return CalibrationRefused(
        wrongWayText(culprit, culprit == "B" ? set.B : set.C, "rise", at, "fall", range), culprit,
        Reason::Rises, at);
}

BetaForm::BetaForm(std::span<const double> v) : R0(v[0]), beta(v[1]), T0(v[2] + kZeroCelsius) {}

double BetaForm::logResistance(double kelvin) const {
    return std::log(R0) + beta * (1 / kelvin - 1 / T0);
}

double BetaForm::kelvinAt(double R) const { return 1 / (1 / T0 + std::log(R / R0) / beta); }

double BetaForm::slope(double kelvin) const {
    return -std::exp(logResistance(kelvin)) * beta / (kelvin * kelvin);
}

std::optional<CalibrationRefused> BetaForm::problem(std::span<const double> values) {
    const auto& names = kBetaNames;
    if (auto problem = notFinite(names, values)) return problem;
    if (auto problem = resistanceProblem("R0", values[0], kThermistorResistance)) return problem;
    const Limits range = rangeOf(values);
    if (auto problem = rangeProblem("tmin", range.low, "tmax", range.high)) return problem;
    if (!(values[2] > -kZeroCelsius))
        return CalibrationRefused(
            "the calibration's t0 = " + valueText(values[2]) + " °C must be above −273.15 °C", "t0",
            Reason::OutOfBounds);
    if (!(values[1] > 0))
        return CalibrationRefused(wrongWayText("β", values[1], "rise", range.low, "fall", range),
                                  "β", Reason::Rises, range.low);
    return endsProblem(values, names, BetaForm(values).logResistance(range.low + kZeroCelsius),
                       "β");
}

}  // namespace kelvora::sensor
