// SPDX-License-Identifier: MIT
// A family the library does not have, as a new one would come: a row and its formulas. Its one
// type, "Q10", gives a voltage rising as 10 mV/°C + 0.001 mV/°C² over −50…150 °C; its inverse
// solves the forward function, the same for both inverses.
#include "tests/family/made_up_family.h"

#include "common/solve.h"
#include "sensor/solvable_readings.h"

namespace kelvora::sensor {
namespace {

constexpr Limits kRange{-50, 150};

class QuadraticModel final : public Model {
public:
    QuadraticModel() : Model(kMadeUpFamily) {}

    std::string_view name() const override { return "Q10"; }
    std::string_view classKey() const override { return ""; }
    Limits temperatureRange() const override { return kRange; }
    double signalAt(double t) const override { return 10 * t + 0.001 * t * t; }
    double slopeAt(double t) const override { return 10 + 0.002 * t; }
    Limits readings(Inverse) const override {
        return {signalAt(kRange.low), signalAt(kRange.high)};
    }
    bool takes(double reading, Inverse inverse) const override {
        return solvableReadings(readings(inverse)).contains(reading);
    }
    double temperatureAt(double reading, Inverse) const override {
        return solveBracketed([this, reading](double t) { return signalAt(t) - reading; },
                              kRange.low, kRange.high, reading / 10, kExactInverseTolerance);
    }
};

std::vector<std::string_view> names() { return {"Q10"}; }

std::shared_ptr<const Model> make(std::string_view name) {
    if (name != "Q10") return nullptr;
    return std::make_shared<QuadraticModel>();
}

}  // namespace

const Family kMadeUpFamily{"voltage", "mV", "mV", 1, false, {}, names, make, nullptr};

}  // namespace kelvora::sensor
