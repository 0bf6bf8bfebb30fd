// SPDX-License-Identifier: MIT
#include "sensor/coefficient_check.h"

#include <kelvora/units.h>

#include <cmath>
#include <vector>

#include "sensor/messages.h"

namespace kelvora::sensor {
namespace {

using Reason = CalibrationRefused::Reason;

std::string named(std::string_view name, double value) {
    return "the calibration's " + std::string(name) + " = " + valueText(value);
}

}  // namespace

std::optional<CalibrationRefused> notFinite(std::span<const std::string_view> names,
                                            std::span<const double> values) {
    // The bound comes from `values`, so `names` must be at least as long. The first bad value ends
    // the search, and infinities are refused with the same words as NaN.
    for (std::size_t i = 0; i < values.size(); ++i)
        if (!std::isfinite(values[i]))
            return CalibrationRefused(
                "the calibration's " + std::string(names[i]) + " is not a number", names[i],
                Reason::NotFinite);
    return std::nullopt;
}

std::optional<CalibrationRefused> resistanceProblem(std::string_view name, double R,
                                                    Limits bounds) {
    // Negated so that NaN, which fails every comparison, is refused here too. Positive infinity
    // passes and is left to `bounds`.
    if (!(R > 0))
        return CalibrationRefused(named(name, R) + " Ω must be above 0 Ω", name,
                                  Reason::NotPositive);
    if (!bounds.contains(R))
        return CalibrationRefused(
            named(name, R) + " Ω is outside the " + signalRangeText(bounds, "Ω") + " it may have",
            name, Reason::OutOfBounds);
    return std::nullopt;
}

std::optional<CalibrationRefused> rangeProblem(std::string_view lowName, double low,
                                               std::string_view highName, double high) {
    constexpr double kAbsoluteZero = -273.15;  // °C
    // As above, the negation also refuses NaN; exactly −273.15 is refused.
    if (!(low > kAbsoluteZero))
        return CalibrationRefused(named(lowName, low) + " °C must be above −273.15 °C", lowName,
                                  Reason::OutOfBounds);
    // Equal ends are refused: 0 and 0 blames `highName`. Since `low` has already passed, a `high`
    // above it needs no check of its own against absolute zero.
    if (!(high > low))
        return CalibrationRefused(named(highName, high) + " °C must be above " +
                                      std::string(lowName) + " = " + valueText(low) + " °C",
                                  highName, Reason::OutOfBounds);
    return std::nullopt;
}

std::optional<CalibrationRefused> blamed(std::span<const std::string_view> names,
                                         std::span<const double> values,
                                         std::span<const double> standard, SetProblem problem) {
    std::optional<CalibrationRefused> found = problem(values);
    if (!found) return found;
    // Tries the whole set again with only coefficient `i` replaced, on a copy, so each trial
    // starts from the caller's values. `standard` must be in the same order as `values`.
    const auto mendedBy = [&](std::size_t i) {
        std::vector<double> restored(values.begin(), values.end());
        restored[i] = standard[i];
        return !problem(restored);
    };
    // The coefficient `problem` names goes first, so an earlier one in the list that would also
    // mend the set cannot take the blame from it.
    for (std::size_t i = 0; i < names.size(); ++i)
        if (names[i] == found->coefficient() && mendedBy(i)) return found;
    // Otherwise the first in list order that mends it is named. If `problem` names B, but only the
    // standard's A helps, the refusal names A and keeps the reason, the temperature and, in
    // brackets, the text found for B.
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (!mendedBy(i)) continue;
        return CalibrationRefused(named(names[i], values[i]) +
                                      " is out of place: the set would stand with the "
                                      "standard's " +
                                      std::string(names[i]) + " (" + std::string(found->what()) +
                                      ")",
                                  names[i], found->reason(), found->at());
    }
    // No single replacement is enough, as when two coefficients are each wrong by themselves.
    return found;
}

std::string wrongWayText(std::string_view name, double value, std::string_view what, double at,
                         std::string_view must, Limits range) {
    return named(name, value) + " makes R(t) " + std::string(what) + " at " +
           temperatureText(at, Unit::Celsius) + ": it must " + std::string(must) + " over " +
           temperatureRangeText(range, Unit::Celsius);
}

}  // namespace kelvora::sensor
