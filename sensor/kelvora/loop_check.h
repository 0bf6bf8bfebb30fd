// SPDX-License-Identifier: MIT
#pragma once

#include <kelvora/export.h>
#include <kelvora/resistance_thermometer.h>
#include <kelvora/thermocouple.h>
#include <kelvora/units.h>

#include <optional>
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

// The sheet's rows in the order of the points. Throws OutOfRange when the range leaves the
// sensor's (or the terminal temperature does), and std::invalid_argument when the low end is
// not below the high end, a point lies outside 0–100 %, or the output's ends are equal or not
// numbers.
KELVORA_API std::vector<LoopCheckRow> loopCheck(const Thermocouple& sensor,
                                                const LoopCheckRequest& request);
KELVORA_API std::vector<LoopCheckRow> loopCheck(const ResistanceThermometer& sensor,
                                                const LoopCheckRequest& request);

}  // namespace kelvora
