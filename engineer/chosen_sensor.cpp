// SPDX-License-Identifier: MIT
#include "engineer/chosen_sensor.h"

namespace kelvora::engineer {

// Answers each conversion by passing it to the held Sensor with this object's unit and junction,
// mostly gathered by options(). A sensor without a reference junction stores 0 here whatever the
// caller gave, and options() then leaves the junction out. The span calls with a junction per
// value pass those junctions as an argument instead of an option. The initialisers ask m_sensor,
// not the parameter, which has been moved from; this relies on m_sensor being declared before
// m_junction.
ChosenSensor::ChosenSensor(Sensor sensor, double junction, Unit unit)
    : m_sensor(std::move(sensor)),
      m_junction(m_sensor.hasJunction() ? junction : 0),
      m_unit(unit) {}

Options ChosenSensor::options(Inverse inverse, const std::optional<Leads>& leads) const {
    return {.junction = m_sensor.hasJunction() ? std::optional(m_junction) : std::nullopt,
            .unit = m_unit,
            .inverse = inverse,
            .leads = leads};
}

double ChosenSensor::signal(double t, const std::optional<Leads>& leads) const {
    return m_sensor.signal(t, options(Inverse::Standard, leads));
}

double ChosenSensor::temperature(double signal, Inverse inverse,
                                 const std::optional<Leads>& leads) const {
    return m_sensor.temperature(signal, options(inverse, leads));
}

double ChosenSensor::leadError(double t, Inverse inverse, const Leads& leads) const {
    return m_sensor.leadError(t, options(inverse, leads));
}

void ChosenSensor::signalsAt(std::span<const double> t, std::span<double> out) const {
    m_sensor.signal(t, out, options());
}

void ChosenSensor::temperaturesOf(std::span<const double> signal, std::span<double> out,
                                  Inverse inverse) const {
    m_sensor.temperature(signal, out, options(inverse));
}

void ChosenSensor::signalsAt(std::span<const double> t, std::span<const double> junctions,
                             std::span<double> out) const {
    // Without a reference junction the per-value junctions are ignored and the plain overload
    // answers.
    if (!m_sensor.hasJunction()) return signalsAt(t, out);
    m_sensor.signal(t, junctions, out, {.unit = m_unit});
}

void ChosenSensor::temperaturesOf(std::span<const double> signal, std::span<const double> junctions,
                                  std::span<double> out, Inverse inverse) const {
    // As in signalsAt, but the inverse must be carried along on both paths.
    if (!m_sensor.hasJunction()) return temperaturesOf(signal, out, inverse);
    m_sensor.temperature(signal, junctions, out, {.unit = m_unit, .inverse = inverse});
}

double ChosenSensor::slope(double t) const { return m_sensor.sensitivity(t, options()); }

Limits ChosenSensor::signalRange(Inverse inverse) const {
    return m_sensor.signalRange(options(inverse));
}

ChosenSensor ChosenSensor::withJunction(double junction) const {
    // Works on a copy of the sensor, so this object keeps its own junction.
    return ChosenSensor(m_sensor, junction, m_unit);
}

std::optional<Calibration> ChosenSensor::calibration() const {
    if (!m_sensor.isCalibrated()) return std::nullopt;
    return m_sensor.coefficients();
}

std::vector<LoopCheckRow> ChosenSensor::loopCheck(LoopCheckRequest request) const {
    // The request came by value: whatever unit and junction the caller set are overwritten here,
    // in the copy alone.
    request.unit = m_unit;
    request.junction = options().junction;
    // Qualified, since the plain name would find this member function and not the library's.
    return kelvora::loopCheck(m_sensor, request);
}

double ChosenSensor::tolerance(double t, std::string_view cls, Element element) const {
    return m_sensor.tolerance(t, cls, m_unit, element);
}

double ChosenSensor::signalTolerance(double t, std::string_view cls, Element element) const {
    return m_sensor.signalTolerance(t, cls, m_unit, element);
}

}  // namespace kelvora::engineer
