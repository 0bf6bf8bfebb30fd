// SPDX-License-Identifier: MIT
// What one reading means under each mistake of the catalogue that applies to the sensor believed
// to be connected, each by the exact inverse.
#include <kelvora/diagnosis.h>
#include <kelvora/leads.h>

#include <cmath>
#include <stdexcept>
#include <string>

#include "sensor/mistakes.h"

namespace kelvora {
namespace {

using sensor::Believed;
using sensor::Mistake;
using sensor::Reading;

// The nominal value a copper element may be stated at in place of 0 °C.
constexpr double kNominalAt25 = 25;  // °C

std::string_view keyOf(Reading reading) {
    switch (reading) {
        case Reading::AsBelieved:
            return "as-believed";
        case Reading::OtherSensor:
            return "other-sensor";
        case Reading::Reversed:
            return "reversed-polarity";
        case Reading::JunctionAtZero:
            return "junction-at-0";
        case Reading::CompensatedTwice:
            return "compensated-twice";
        case Reading::ExtensionWire:
            return "extension-wire";
        case Reading::CopperWire:
            return "copper-wire";
        case Reading::LeadsLeftOn:
            return "leads-left-on";
        case Reading::R0At25:
            return "r0-at-25";
    }
    return "";
}

bool appliesTo(const Mistake& mistake, const Sensor& believed) {
    switch (mistake.applies) {
        case Believed::Any:
            return true;
        case Believed::WithJunction:
            return believed.hasJunction();
        case Believed::WithoutJunction:
            return !believed.hasJunction();
        case Believed::Named:
            return mistake.believed == believed.name();
    }
    return false;
}

// Whether the input holds what the mistake reads: without it the row would repeat the
// believed one.
bool inputHolds(Reading reading, const DiagnosisInput& input) {
    switch (reading) {
        case Reading::JunctionAtZero:
        case Reading::CompensatedTwice:
            return input.junction.has_value();
        case Reading::ExtensionWire:
        case Reading::CopperWire:
            return input.cable.has_value();
        case Reading::LeadsLeftOn:
            return input.leads.has_value();
        default:
            return true;
    }
}

// Leads of `perWire` Ω each on a two-wire connection, which adds both to the reading.
Leads twoWires(double perWire) { return {.wiring = Wiring::TwoWire, .perWire = perWire}; }

// The input's own checks, before any row is read.
void check(const Sensor& believed, const DiagnosisInput& input) {
    const std::string name(believed.name());
    if (!believed.hasJunction() && (input.junction || input.cable))
        throw std::invalid_argument(name + " has no reference junction: no junction or cable");
    if (!believed.takesLeads() && input.leads)
        throw std::invalid_argument(name + " has no lead wires to take off");
    if (input.leads) addedResistance(twoWires(*input.leads));  // throws LeadsRefused
    if (input.expect && !(input.expect->low <= input.expect->high))
        throw std::invalid_argument("the expected range's low end must not be above its high end");
    for (const std::optional<double>& t : {input.junction, input.cable})
        if (t) believed.junctionSignal({.junction = t, .unit = input.unit});
}

class Diagnosis {
public:
    Diagnosis(const Sensor& believed, double reading, const DiagnosisInput& input)
        : m_believed(believed),
          m_reading(reading),
          m_input(input),
          m_atTerminals{.junction = input.junction, .unit = input.unit, .inverse = Inverse::Exact},
          m_atZero{.unit = input.unit, .inverse = Inverse::Exact},
          m_atHead{.junction = input.cable, .unit = input.unit, .inverse = Inverse::Exact} {}

    // The temperature under `mistake`, whose other sensor, where it names one, is `other`.
    double temperatureUnder(const Mistake& mistake, const Sensor& other) const {
        const Sensor& b = m_believed;
        const double r = m_reading;
        switch (mistake.reading) {
            case Reading::AsBelieved:
                return b.temperature(r, m_atTerminals);
            case Reading::OtherSensor:
                return other.temperature(r, m_atTerminals);
            case Reading::Reversed:
                return b.temperature(-r, m_atTerminals);
            case Reading::JunctionAtZero:
                return b.temperature(r, m_atZero);
            case Reading::CompensatedTwice:
                return b.temperature(r - b.junctionSignal(m_atTerminals), m_atZero);
            // The wire adds its own EMF from the head to the terminals in place of the
            // sensor's, which the head's junction then takes off.
            case Reading::ExtensionWire:
                return b.temperature(r - other.signal(*m_input.cable, m_atTerminals), m_atHead);
            case Reading::CopperWire:
                return b.temperature(r, m_atHead);
            case Reading::LeadsLeftOn:
                return b.temperature(r, {.unit = m_input.unit,
                                         .inverse = Inverse::Exact,
                                         .leads = twoWires(*m_input.leads)});
            case Reading::R0At25:
                return b.temperature(r * b.signal(kNominalAt25) / b.signal(0), m_atTerminals);
        }
        return std::nan("");
    }

    std::optional<double> within(const Mistake& mistake, const Sensor& other) const {
        try {
            return temperatureUnder(mistake, other);
        } catch (const OutOfRange&) {
            return std::nullopt;
        }
    }

    bool plausible(std::optional<double> t) const {
        return t && m_input.expect && m_input.expect->contains(*t);
    }

private:
    const Sensor& m_believed;
    double m_reading;
    const DiagnosisInput& m_input;
    Options m_atTerminals;
    Options m_atZero;
    Options m_atHead;
};

// The sensor a mistake names, or the believed one; nothing when the catalogue has no such type.
std::optional<Sensor> otherOf(const Mistake& mistake, const Sensor& believed) {
    if (mistake.other.empty()) return believed;
    return Sensor::find(mistake.other);
}

// The wire a row names: the wrong extension wire's type, or plain copper.
std::string_view wireOf(const Mistake& mistake) {
    if (mistake.reading == Reading::ExtensionWire) return mistake.other;
    return mistake.reading == Reading::CopperWire ? "Cu" : "";
}

}  // namespace

std::vector<DiagnosisRow> diagnose(const Sensor& believed, double reading,
                                   const DiagnosisInput& input) {
    check(believed, input);
    const Diagnosis diagnosis(believed, reading, input);
    std::vector<DiagnosisRow> rows;
    for (const Mistake& mistake : sensor::kMistakes) {
        if (!appliesTo(mistake, believed) || !inputHolds(mistake.reading, input)) continue;
        const std::optional<Sensor> other = otherOf(mistake, believed);
        if (!other) continue;
        const bool otherSensor = mistake.reading == Reading::OtherSensor;
        if (otherSensor && other->name() == believed.name()) continue;
        const std::optional<double> t = diagnosis.within(mistake, *other);
        rows.push_back({keyOf(mistake.reading),
                        std::string((otherSensor ? *other : believed).name()), wireOf(mistake),
                        mistake.explanation.source, t, diagnosis.plausible(t)});
    }
    return rows;
}

}  // namespace kelvora
