// SPDX-License-Identifier: MIT
#pragma once

#include <kelvora/export.h>
#include <kelvora/resistance_thermometer.h>
#include <kelvora/thermocouple.h>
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
    // Thermocouples: the transmitter's terminals, which it compensates itself; 0 °C if not given.
    std::optional<double> terminal;
    Unit unit = Unit::Celsius;
};

struct LoopCheckRow {
    double percent;
    double temperature;  // in the request's unit
    // Thermocouples: E(t) in mV with the reference junction at 0 °C; resistance thermometers:
    // R(t) in Ω.
    double signal;
    // Thermocouples: what the calibrator sources, E(t) − E(terminal), in mV.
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
// sensor's (or the terminal temperature does), and LoopCheckRefused when the low end is not
// below the high end, a point lies outside 0–100 %, or the output's ends are equal or not
// numbers.
KELVORA_API std::vector<LoopCheckRow> loopCheck(const Thermocouple& sensor,
                                                const LoopCheckRequest& request);
KELVORA_API std::vector<LoopCheckRow> loopCheck(const ResistanceThermometer& sensor,
                                                const LoopCheckRequest& request);

}  // namespace kelvora
