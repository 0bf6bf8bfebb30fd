// SPDX-License-Identifier: MIT
#include <kelvora/loop_check.h>

#include <cmath>
#include <stdexcept>
#include <string>

#include "sensor/messages.h"

namespace kelvora {
namespace {

// Between `at0` and `at1` at the fraction f; exact at both ends.
double between(double at0, double at1, double f) { return at0 * (1 - f) + at1 * f; }

// The request's own checks, before any value is converted.
void check(const LoopCheckRequest& request) {
    // Written as a negation so that a NaN end, which compares false, is refused along with equal
    // or falling ends.
    if (!(request.low < request.high))
        throw LoopCheckRefused("the range's low end " + sensor::valueText(request.low) +
                                   " must be below its high end " + sensor::valueText(request.high),
                               LoopCheckRefused::Reason::RangeNotRising);
    // The output may fall as the temperature rises, 20 to 4 as well as 4 to 20; only equal or
    // non-finite ends are refused.
    if (!std::isfinite(request.outputLow) || !std::isfinite(request.outputHigh) ||
        request.outputLow == request.outputHigh)
        throw LoopCheckRefused("the output runs from " + sensor::valueText(request.outputLow) +
                                   " to " + sensor::valueText(request.outputHigh) +
                                   ": its ends must be two different numbers",
                               LoopCheckRefused::Reason::OutputEnds);
    // Both 0 and 100 pass, and the negated test refuses NaN. An empty list passes and gives an
    // empty sheet.
    for (double point : request.points)
        if (!(point >= 0 && point <= 100))
            throw LoopCheckRefused(
                "the check point " + sensor::valueText(point) + " % lies outside 0…100 %",
                LoopCheckRefused::Reason::PointOutside, point);
}

// The rows, with `signalAt(t)` of a temperature in the request's unit and `sourceOf(signal)`.
template <class Signal, class Source>
std::vector<LoopCheckRow> rows(const LoopCheckRequest& request, Signal signalAt, Source sourceOf) {
    std::vector<LoopCheckRow> sheet;
    for (double point : request.points) {
        // With a range of 0 to 200 and an output of 4 to 20, the point 25 gives f = 0.25, t = 50
        // and an output of 8.
        const double f = point / 100;
        const double t = between(request.low, request.high, f);
        const double signal = signalAt(t);
        // The output is taken from the fraction, not from the signal, so it stays linear in
        // temperature even where the sensor's curve bends.
        sheet.push_back({point, t, signal, sourceOf(signal),
                         between(request.outputLow, request.outputHigh, f)});
    }
    return sheet;
}

}  // namespace

std::vector<LoopCheckRow> loopCheck(const Sensor& sensor, const LoopCheckRequest& request) {
    check(request);
    // The junction is left unset here; its part is taken off later, in the source value alone.
    const Options at0{.unit = request.unit};
    // Both ends first: a refusal names the range before anything else.
    sensor.signal(request.low, at0);
    // The result is dropped: the call is made for the exception it may throw.
    sensor.signal(request.high, at0);
    const bool sourced = sensor.hasJunction();
    // Worked out once for all rows. For a sensor without a junction, request.junction is not read.
    const double junctionSignal =
        sourced ? sensor.junctionSignal({.junction = request.junction, .unit = request.unit}) : 0;
    return rows(
        request, [&](double t) { return sensor.signal(t, at0); },
        [sourced, junctionSignal](double signal) {
            // What a source at the terminals has to supply: a signal of 4.1 with a junction signal
            // of 1.0 leaves 3.1. Without a junction the row holds no source value.
            return sourced ? std::optional(signal - junctionSignal) : std::nullopt;
        });
}

}  // namespace kelvora
