// SPDX-License-Identifier: MIT
// The thermocouples: the ITS-90 reference functions of their coefficient files, through the
// standard's inverse polynomials or solved exactly.
#include "sensor/thermocouple_family.h"

#include <limits>
#include <span>

#include "common/solve.h"
#include "sensor/solvable_readings.h"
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
        : Model(kThermocouples), m_type(type) {}

    std::string_view name() const override { return m_type.letter; }
    std::string_view classKey() const override { return m_type.letter; }
    Limits temperatureRange() const override { return m_type.temperature; }

    double signalAt(double celsius) const override {
        return thermocouple::referenceEmf(*m_type.coefficients, celsius);
    }
    double slopeAt(double celsius) const override {
        return thermocouple::referenceSlope(*m_type.coefficients, celsius);
    }

    // The standard inverse's own readings, or E over the whole range.
    Limits readings(Inverse inverse) const override {
        if (inverse == Inverse::Standard) return m_type.emf;
        return {signalAt(m_type.temperature.low), signalAt(m_type.temperature.high)};
    }
    bool standardInverseOwnRange() const override { return true; }
    std::optional<Fold> fold() const override {
        if (m_type.letter == "B") return kTypeBFold;
        return std::nullopt;
    }

    bool takes(double e, Inverse inverse) const override {
        if (inverse == Inverse::Standard) return m_type.emf.contains(e);
        if (const auto folded = fold(); folded && e <= folded->reading) return false;
        return solvableReadings(readings(Inverse::Exact)).contains(e);
    }

    double temperatureAt(double e, Inverse inverse) const override {
        const double standard = thermocouple::referenceTemperature(*m_type.coefficients, e);
        if (inverse == Inverse::Standard) return standard;
        // Type B's bracket starts at 0 °C, where E − e is below 0 as everywhere up to 42.14 °C.
        const auto offBy = [this, e](double t) {
            const auto [emf, slope] = thermocouple::referenceEmfAndSlope(*m_type.coefficients, t);
            return ValueAndSlope{emf - e, slope};
        };
        return solveBracketed(offBy, m_type.temperature.low, m_type.temperature.high, standard,
                              kExactInverseTolerance);
    }

    void signalsAt(std::span<double> celsius) const override {
        thermocouple::referenceEmfs(*m_type.coefficients, celsius);
    }
    void temperaturesAt(std::span<double> readings, Inverse inverse) const override {
        if (inverse == Inverse::Exact) return Model::temperaturesAt(readings, inverse);
        for (double& e : readings) e = m_type.emf.contains(e) ? e : kNotTaken;
        thermocouple::referenceTemperatures(*m_type.coefficients, readings);
    }

private:
    static constexpr double kNotTaken = std::numeric_limits<double>::quiet_NaN();
    const ThermocoupleType& m_type;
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

const Family kThermocouples{"EMF",   "mV", "µV",   1000, true, kThermocoupleClasses,
                            letters, make, nullptr};

}  // namespace kelvora::sensor
