// SPDX-License-Identifier: MIT
#pragma once

#include <kelvora/export.h>
#include <kelvora/sensor.h>
#include <kelvora/units.h>

#include <cmath>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace kelvora {

// A loop check of a temperature transmitter: at each check point of its range, the signal a
// calibrator sources and the output the transmitter must then show.
struct LoopCheckRequest {
    double low = 0;  // the transmitter's range, in `unit`
    double high = 100;
    double outputLow = 4;  // the output at 0 % and at 100 %: 4–20 mA, 1–5 V …
    double outputHigh = 20;
    std::vector<double> points{0, 25, 50, 75, 100};  // %
    // Sensors with a reference junction: the transmitter's terminals, which it compensates
    // itself; 0 °C if not given.
    std::optional<double> junction;
    Unit unit = Unit::Celsius;
};

struct LoopCheckRow {
    double percent;
    double temperature;  // in the request's unit
    // The sensor's signal at t, its reference junction at 0 °C: E(t) in mV, R(t) in Ω.
    double signal;
    // Sensors with a reference junction: what the calibrator sources, E(t) − E(junction).
    std::optional<double> source;
    double output;  // in the output's unit
};

// A request loopCheck refuses before it converts anything: what() says why in English; the
// reason and the point to blame are there for callers that say it in words of their own.
class KELVORA_API LoopCheckRefused : public std::invalid_argument {
public:
    enum class Reason {
        RangeNotRising,  // the low end is not below the high end
        OutputEnds,      // the output's ends are equal or not finite numbers
        PointOutside,    // point() lies outside 0–100 %
    };

    LoopCheckRefused(const std::string& what, Reason reason, double point = std::nan(""))
        : std::invalid_argument(what), m_reason(reason), m_point(point) {}

    Reason reason() const { return m_reason; }
    double point() const { return m_point; }  // %; NaN but for PointOutside

private:
    Reason m_reason;
    double m_point;
};

// The sheet's rows in the order of the points. Throws OutOfRange when the range leaves the
// sensor's (or the junction does), and LoopCheckRefused when the low end is not below the high
// end, a point lies outside 0–100 %, or the output's ends are equal or not numbers.
KELVORA_API std::vector<LoopCheckRow> loopCheck(const Sensor& sensor,
                                                const LoopCheckRequest& request);

}  // namespace kelvora
