// SPDX-License-Identifier: MIT
#include "engineer/chosen_sensor.h"

namespace kelvora::engineer {

ChosenSensor::ChosenSensor(Thermocouple thermocouple, double junction, Unit unit)
    : m_thermocouple(thermocouple), m_junction(junction), m_unit(unit) {}

ChosenSensor::ChosenSensor(ResistanceThermometer rtd, Unit unit) : m_rtd(rtd), m_unit(unit) {}

std::string_view ChosenSensor::name() const {
    return m_thermocouple ? m_thermocouple->name() : m_rtd->name();
}

double ChosenSensor::signal(double t) const {
    return m_thermocouple ? m_thermocouple->emf(t, m_junction, m_unit)
                          : m_rtd->resistance(t, m_unit);
}

double ChosenSensor::temperature(double signal, Inverse inverse) const {
    return m_thermocouple ? m_thermocouple->temperature(signal, m_junction, inverse, m_unit)
                          : m_rtd->temperature(signal, inverse, m_unit);
}

void ChosenSensor::signalsAt(std::span<const double> t, std::span<double> out) const {
    if (m_thermocouple)
        m_thermocouple->emf(t, out, m_junction, m_unit);
    else
        m_rtd->resistance(t, out, m_unit);
}

void ChosenSensor::temperaturesOf(std::span<const double> signal, std::span<double> out,
                                  Inverse inverse) const {
    if (m_thermocouple)
        m_thermocouple->temperature(signal, out, m_junction, inverse, m_unit);
    else
        m_rtd->temperature(signal, out, inverse, m_unit);
}

double ChosenSensor::slope(double t) const {
    return m_thermocouple ? m_thermocouple->seebeck(t, m_unit) : m_rtd->sensitivity(t, m_unit);
}

Limits ChosenSensor::temperatureRange() const {
    return m_thermocouple ? m_thermocouple->temperatureRange() : m_rtd->temperatureRange();
}

Limits ChosenSensor::signalRange(Inverse inverse) const {
    if (!m_thermocouple) return m_rtd->resistanceRange();
    return m_thermocouple->readingRange(m_junction, inverse, m_unit);
}

ChosenSensor ChosenSensor::withJunction(double junction) const {
    ChosenSensor sensor = *this;
    if (m_thermocouple) sensor.m_junction = junction;
    return sensor;
}

std::optional<Calibration> ChosenSensor::calibration() const {
    if (!m_rtd || !m_rtd->isCalibrated()) return std::nullopt;
    return m_rtd->coefficients();
}

std::vector<LoopCheckRow> ChosenSensor::loopCheck(LoopCheckRequest request) const {
    request.unit = m_unit;
    if (!m_thermocouple) return kelvora::loopCheck(*m_rtd, request);
    request.terminal = m_junction;
    return kelvora::loopCheck(*m_thermocouple, request);
}

std::vector<std::string_view> ChosenSensor::classes() const {
    return m_thermocouple ? m_thermocouple->toleranceClasses() : m_rtd->toleranceClasses();
}

Limits ChosenSensor::classRange(std::string_view cls) const {
    return m_thermocouple ? m_thermocouple->toleranceRange(cls) : m_rtd->toleranceRange(cls);
}

double ChosenSensor::tolerance(double t, std::string_view cls) const {
    return m_thermocouple ? m_thermocouple->tolerance(t, cls, m_unit)
                          : m_rtd->tolerance(t, cls, m_unit);
}

double ChosenSensor::signalTolerance(double t, std::string_view cls) const {
    return m_thermocouple ? m_thermocouple->emfTolerance(t, cls, m_unit)
                          : m_rtd->resistanceTolerance(t, cls, m_unit);
}

}  // namespace kelvora::engineer
