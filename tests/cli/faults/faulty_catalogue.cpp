// SPDX-License-Identifier: MIT
// The library's catalogue with its thermocouples broken in one way, the way KELVORA_FAULT names
// at build time, so that the tests can show kelvora-cli verify catching it:
//   DroppedExponential         type K's E(t) without its exponential term (3.987 mV at 100 °C)
//   ChangedInverseCoefficient  d3 of K's 0 to 20.644 mV inverse −2.503113E−01 for −2.503131E−01
//   StandardForExact           every exact inverse answered by the standard one
// Each wraps the real sensor and changes only its fault; nothing of it is in the shipped library.
#include <algorithm>
#include <vector>

#include "sensor/family.h"
#include "sensor/nickel_family.h"
#include "sensor/platinum_family.h"
#include "sensor/resistance_family.h"
#include "sensor/thermistor_family.h"
#include "sensor/thermocouple_family.h"
#include "thermocouple/coefficients/type_k.h"
#include "thermocouple/reference_function.h"

namespace kelvora::sensor {
namespace {

enum class Fault { DroppedExponential, ChangedInverseCoefficient, StandardForExact };
constexpr Fault kFault = Fault::KELVORA_FAULT;

namespace k = thermocouple::type_k;

// Type K's sets with the fault in them, read by the library's own reference functions.
const thermocouple::TypeTable& faultyK() {
    static const std::vector<double> d = [] {
        std::vector<double> changed(std::begin(k::kInverse2), std::end(k::kInverse2));
        changed[3] = -2.503113E-01;
        return changed;
    }();
    static const std::vector<thermocouple::CoefficientSet> inverse = [] {
        std::vector<thermocouple::CoefficientSet> sets(std::begin(k::kInverse),
                                                       std::end(k::kInverse));
        sets[1].coefficients = d;
        return sets;
    }();
    static const thermocouple::TypeTable table{
        k::kForward, kFault == Fault::ChangedInverseCoefficient ? inverse : k::kTable.inverse,
        kFault != Fault::DroppedExponential};
    return table;
}

class FaultyModel final : public Model {
public:
    FaultyModel(const Family& family, std::shared_ptr<const Model> real)
        : Model(family), m_real(std::move(real)), m_isK(m_real->name() == "K") {}

    std::string_view name() const override { return m_real->name(); }
    std::string_view classKey() const override { return m_real->classKey(); }
    Limits temperatureRange() const override { return m_real->temperatureRange(); }
    double signalAt(double t) const override {
        return m_isK ? thermocouple::referenceEmf(faultyK(), t) : m_real->signalAt(t);
    }
    double slopeAt(double t) const override {
        return m_isK ? thermocouple::referenceSlope(faultyK(), t) : m_real->slopeAt(t);
    }
    Limits readings(Inverse inverse) const override { return m_real->readings(inverse); }
    bool standardInverseOwnRange() const override { return m_real->standardInverseOwnRange(); }
    std::optional<Fold> fold() const override { return m_real->fold(); }
    bool takes(double e, Inverse inverse) const override { return m_real->takes(e, inverse); }
    double temperatureAt(double e, Inverse inverse) const override {
        if (kFault == Fault::StandardForExact) return m_real->temperatureAt(e, Inverse::Standard);
        if (m_isK && inverse == Inverse::Standard)
            return thermocouple::referenceTemperature(faultyK(), e);
        return m_real->temperatureAt(e, inverse);
    }

private:
    std::shared_ptr<const Model> m_real;
    bool m_isK;
};

const Family& faultyThermocouples();

std::shared_ptr<const Model> make(std::string_view name) {
    std::shared_ptr<const Model> real = kThermocouples.make(name);
    if (!real) return nullptr;
    return std::make_shared<FaultyModel>(faultyThermocouples(), std::move(real));
}

// The thermocouples' row with its sensors made faulty; made on first use, after the real row.
const Family& faultyThermocouples() {
    static const Family family = [] {
        Family row = kThermocouples;
        row.make = make;
        return row;
    }();
    return family;
}

}  // namespace

std::span<const Family* const> families() {
    static const Family* const kFamilies[] = {&faultyThermocouples(), &kResistanceThermometers,
                                              &kPlatinumOfAnyR0, &kNickel, &kThermistors};
    return kFamilies;
}

}  // namespace kelvora::sensor
