// SPDX-License-Identifier: MIT
#include "rtd/temperature_search.h"

#include <cmath>

namespace kelvora::rtd {
namespace {

constexpr double kTolerance = 0.0001;  // Ω, times the scale
constexpr int kMaxReversals = 5;
constexpr int kMaxIterations = 50000;

// The refinement of t against the resistance function, from the panel's step rule.
FoundTemperature refine(double R, double t, Limits range,
                        const std::function<double(double)>& resistanceAt) {
    double R1 = resistanceAt(t);
    const double e0 = std::abs(R1 - R);  // the starting error, never updated
    double direction = 1;
    int reversals = 0;
    double scale = 1;
    int count = 0;
    double divisor = 10;
    while (std::abs(R1 - R) >= scale * kTolerance) {
        count = count + 1;
        t = t * (1 + direction * (R1 - R) / divisor / R);
        // After the closed form failed, t stays 0 and the halved divisor finally overflows the
        // correction: the conversion ends here, silently.
        if (!std::isfinite(t)) return {FoundTemperature::Kind::Nothing};
        if (!range.contains(t)) return {FoundTemperature::Kind::BeyondRange};
        R1 = resistanceAt(t);
        if (std::abs(R1 - R) > e0) {
            direction = -direction;
            reversals = reversals + 1;
        }
        if (reversals >= kMaxReversals || count >= kMaxIterations) {
            scale = 5;
            divisor = divisor / 2;
        }
    }
    return {FoundTemperature::Kind::Temperature, t};
}

}  // namespace

FoundTemperature findTemperature(double R, double start, Limits range,
                                 const std::function<double(double)>& resistanceAt) {
    // Copper's cubic start can be 0.3 °C off, so a resistance just inside the range (Cu100 at
    // 78.5 Ω, about -49.96 °C) is refined from the end instead of being shown as the end.
    double t = start;
    if (t < range.low || t > range.high) {
        const bool belowRange = t < range.low;
        const double end = belowRange ? range.low : range.high;
        const double endResistance = resistanceAt(end);
        if (belowRange ? R < endResistance : R > endResistance)
            return {FoundTemperature::Kind::RangeEnd, end};
        t = end;
    }
    return refine(R, t, range, resistanceAt);
}

}  // namespace kelvora::rtd
