// SPDX-License-Identifier: MIT
#pragma once

#include <kelvora/kelvora.h>

#include <optional>
#include <span>
#include <string_view>
#include <vector>

namespace kelvora::engineer {

// One of the types as the window computes with it, every number from libkelvora: the sensor
// with its standard or calibrated set, and its reference junction where it has one.
// Temperatures are in `unit`; the signal is the sensor's own (EMF in mV, resistance in Ω). Out
// of range the library's OutOfRange goes through.
class ChosenSensor {
public:
    // `junction` (in `unit`) applies to a sensor with a reference junction only.
    ChosenSensor(Sensor sensor, double junction, Unit unit);

    const Sensor& sensor() const { return m_sensor; }
    bool hasJunction() const { return m_sensor.hasJunction(); }
    std::string_view name() const { return m_sensor.name(); }
    Unit unit() const { return m_unit; }

    double signal(double t) const;
    double temperature(double signal, Inverse inverse) const;
    // Over spans of equal length, NaN out of range.
    void signalsAt(std::span<const double> t, std::span<double> out) const;
    void temperaturesOf(std::span<const double> signal, std::span<double> out,
                        Inverse inverse) const;
    // The same with a junction per value, in the unit; NaN too where one is out of range.
    void signalsAt(std::span<const double> t, std::span<const double> junctions,
                   std::span<double> out) const;
    void temperaturesOf(std::span<const double> signal, std::span<const double> junctions,
                        std::span<double> out, Inverse inverse) const;
    double slope(double t) const;  // in the sensor's sensitivity unit per degree of the unit

    Limits temperatureRange() const { return m_sensor.temperatureRange(); }  // °C
    Limits signalRange(Inverse inverse) const;  // what `inverse` takes, the junction's signal off
    double junction() const { return m_junction; }  // in the unit; 0 without a junction
    // The same sensor with its reference junction at `junction`, in the unit.
    ChosenSensor withJunction(double junction) const;
    // R0, A, B, C of a calibrated sensor; nothing for the standard sets.
    std::optional<Calibration> calibration() const;

    // The loop-check sheet of `request`, in the unit, the terminals at the junction.
    std::vector<LoopCheckRow> loopCheck(LoopCheckRequest request) const;

    std::vector<std::string_view> classes() const { return m_sensor.toleranceClasses(); }
    Limits classRange(std::string_view cls) const { return m_sensor.toleranceRange(cls); }  // °C
    double tolerance(double t, std::string_view cls) const;        // ± degrees of the unit
    double signalTolerance(double t, std::string_view cls) const;  // ± the signal's unit

private:
    Options options(Inverse inverse = Inverse::Standard) const;

    Sensor m_sensor;
    double m_junction;
    Unit m_unit;
};

}  // namespace kelvora::engineer
