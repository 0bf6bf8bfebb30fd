// SPDX-License-Identifier: MIT
// The thermocouples: the ITS-90 reference functions of their coefficient files, through the
// standard's inverse polynomials or solved exactly.
#include "sensor/thermocouple_family.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <span>

#include "sensor/solvable_readings.h"
#include "thermocouple/exact_inverse.h"
#include "thermocouple/reference_function.h"
#include "thermocouple/span_evaluation.h"
#include "thermocouple/thermocouple_catalogue.h"

namespace kelvora::sensor {
namespace {

using thermocouple::kThermocoupleTypes;
using thermocouple::ThermocoupleType;

// Type B's EMF is at or below 0 mV from 0 °C up to here (its minimum, −0.00258 mV, lies at
// 21.02 °C; it crosses 0 mV again at 42.1321 °C), so a reading at or below 0 mV has two
// temperatures.
constexpr Fold kTypeBFold{0, 42.13};

class ThermocoupleModel final : public Model {
public:
    explicit ThermocoupleModel(const ThermocoupleType& type)
        : Model(kThermocouples),
          m_type(type),
          m_banked(thermocouple::bankedFunctions(type)),
          m_exact(thermocouple::exactInverse(type)),
          m_exactReadings{signalAt(type.temperature.low), signalAt(type.temperature.high)},
          m_fold(type.letter == "B" ? std::optional(kTypeBFold) : std::nullopt),
          m_exactTaken(exactTaken(m_exactReadings, m_fold)) {}

    std::string_view name() const override { return m_type.letter; }
    std::string_view classKey() const override { return m_type.letter; }
    std::string_view source() const override { return "NIST Monograph 175, IEC 60584-1"; }
    Limits temperatureRange() const override { return m_type.temperature; }

    double signalAt(double celsius) const override {
        return thermocouple::referenceEmf(*m_type.coefficients, celsius);
    }
    double slopeAt(double celsius) const override {
        return thermocouple::referenceSlope(*m_type.coefficients, celsius);
    }

    // The standard inverse's own readings, or E over the whole range. Not beyond it, as a
    // resistance thermometer's are: the reference functions end where their sets do.
    Limits readings(Inverse inverse) const override {
        return inverse == Inverse::Standard ? m_type.emf : m_exactReadings;
    }
    bool standardInverseOwnRange() const override { return true; }
    std::optional<Fold> fold() const override { return m_fold; }

    bool takes(double e, Inverse inverse) const override {
        return (inverse == Inverse::Standard ? m_type.emf : m_exactTaken).contains(e);
    }

    double temperatureAt(double e, Inverse inverse) const override {
        if (inverse == Inverse::Standard)
            return thermocouple::referenceTemperature(*m_type.coefficients, e);
        // Type B's bracket starts at 0 °C, where E − e is below 0 as everywhere up to 42.14 °C.
        return m_exact.temperature(e, m_type.temperature, kExactInverseTolerance);
    }

    void signalsAt(std::span<const double> celsius, double offset,
                   std::span<double> out) const override {
        m_banked.emfs(celsius, m_type.temperature, offset, out);
    }
    void temperaturesAt(std::span<const double> readings, double offset, Inverse inverse,
                        std::span<double> out) const override {
        if (inverse == Inverse::Standard)
            return m_banked.temperatures(readings, offset, m_type.emf, out);
        m_exact.temperatures(readings, offset, m_exactReadings, m_exactTaken, m_type.temperature,
                             kExactInverseTolerance, out);
    }

private:
    // The readings solved exactly: those the solver reaches, above the fold where there is one.
    static Limits exactTaken(Limits exactReadings, std::optional<Fold> fold) {
        const Limits solvable = solvableReadings(exactReadings);
        if (!fold) return solvable;
        return {std::max(std::nextafter(fold->reading, kInfinity), solvable.low), solvable.high};
    }

    static constexpr double kInfinity = std::numeric_limits<double>::infinity();
    const ThermocoupleType& m_type;
    const thermocouple::BankedFunctions& m_banked;
    const thermocouple::ExactInverse& m_exact;
    Limits m_exactReadings;  // E over the whole range
    std::optional<Fold> m_fold;
    Limits m_exactTaken;
};

std::vector<std::string_view> letters() {
    std::vector<std::string_view> names;
    for (const ThermocoupleType& type : kThermocoupleTypes) names.push_back(type.letter);
    return names;
}

std::shared_ptr<const Model> make(std::string_view letter) {
    const ThermocoupleType* type = thermocouple::findThermocoupleType(letter);
    if (!type) return nullptr;
    return std::make_shared<ThermocoupleModel>(*type);
}

}  // namespace

const Family kThermocouples{"EMF",   "mV", "µV",    1000,          true, kThermocoupleClasses,
                            letters, make, nullptr, "thermocouple"};

}  // namespace kelvora::sensor
