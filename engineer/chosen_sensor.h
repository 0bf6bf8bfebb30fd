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

    // With `leads`, as the instrument at their end reads the sensor.
    double signal(double t, const std::optional<Leads>& leads = std::nullopt) const;
    double temperature(double signal, Inverse inverse,
                       const std::optional<Leads>& leads = std::nullopt) const;
    // Degrees of the unit by which `leads` would move the temperature read at t, left in.
    double leadError(double t, Inverse inverse, const Leads& leads) const;
    bool takesLeads() const { return m_sensor.takesLeads(); }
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

    // What the library converts with for it: the junction, the unit, `inverse` and `leads`.
    Options options(Inverse inverse = Inverse::Standard,
                    const std::optional<Leads>& leads = std::nullopt) const;

    // The loop-check sheet of `request`, in the unit, the terminals at the junction.
    std::vector<LoopCheckRow> loopCheck(LoopCheckRequest request) const;

    // The constructions the classes are given for; none where they do not depend on one.
    std::vector<Element> elements() const { return m_sensor.elements(); }
    std::vector<std::string_view> classes() const { return m_sensor.toleranceClasses(); }
    Limits classRange(std::string_view cls, Element element = Element::WireWound) const {
        return m_sensor.toleranceRange(cls, element);  // °C
    }
    // ± degrees of the unit, and ± the signal's unit.
    double tolerance(double t, std::string_view cls, Element element = Element::WireWound) const;
    double signalTolerance(double t, std::string_view cls,
                           Element element = Element::WireWound) const;

private:
    Sensor m_sensor;
    double m_junction;
    Unit m_unit;
};

}  // namespace kelvora::engineer
