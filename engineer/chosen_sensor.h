// SPDX-License-Identifier: MIT
#pragma once

#include <kelvora/kelvora.h>

#include <optional>
#include <span>
#include <string_view>
#include <vector>

namespace kelvora::engineer {

// One of the 19 types as the window computes with it, every number from libkelvora: a
// thermocouple with its reference junction, or a resistance thermometer with its standard or
// calibrated set. Temperatures are in `unit`; the signal is the EMF in mV or the resistance
// in Ω. Out of range the library's OutOfRange goes through.
class ChosenSensor {
public:
    ChosenSensor(Thermocouple thermocouple, double junction, Unit unit);
    ChosenSensor(ResistanceThermometer rtd, Unit unit);

    bool isThermocouple() const { return m_thermocouple.has_value(); }
    std::string_view name() const;
    Unit unit() const { return m_unit; }

    double signal(double t) const;
    double temperature(double signal, Inverse inverse) const;
    // Over spans of equal length, NaN out of range.
    void signalsAt(std::span<const double> t, std::span<double> out) const;
    void temperaturesOf(std::span<const double> signal, std::span<double> out,
                        Inverse inverse) const;
    double slope(double t) const;  // µV or Ω per degree of the unit

    Limits temperatureRange() const;                // °C
    Limits signalRange(Inverse inverse) const;      // what `inverse` takes, the junction's EMF off
    double junction() const { return m_junction; }  // in the unit; 0 for a resistance thermometer
    // The same thermocouple with its reference junction at `junction`, in the unit.
    ChosenSensor withJunction(double junction) const;
    // R0, A, B, C of a calibrated resistance thermometer; nothing for the standard sets.
    std::optional<Calibration> calibration() const;

    // The loop-check sheet of `request`, in the unit, the terminals at the junction.
    std::vector<LoopCheckRow> loopCheck(LoopCheckRequest request) const;

    std::vector<std::string_view> classes() const;
    Limits classRange(std::string_view cls) const;                 // °C
    double tolerance(double t, std::string_view cls) const;        // ± degrees of the unit
    double signalTolerance(double t, std::string_view cls) const;  // ± mV or Ω

private:
    std::optional<Thermocouple> m_thermocouple;
    std::optional<ResistanceThermometer> m_rtd;
    double m_junction = 0;
    Unit m_unit;
};

}  // namespace kelvora::engineer
