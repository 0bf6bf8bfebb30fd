// SPDX-License-Identifier: MIT
#pragma once

#include <kelvora/errors.h>
#include <kelvora/limits.h>
#include <kelvora/sensor.h>

#include <limits>
#include <memory>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "common/offset_reading.h"
#include "sensor/tolerance_classes.h"

namespace kelvora::sensor {

class Model;

// A family of sensors, one row of the sensor catalogue: the words its signal is shown in, its
// tolerance classes, and how to make one of its sensors. A new family is a row and the file
// that holds its formulas.
struct Family {
    std::string_view signalName;       // "EMF"
    std::string_view signalUnit;       // "mV"
    std::string_view sensitivityUnit;  // per degree: "µV"
    double sensitivityScale;           // sensitivityUnit per signalUnit: 1000
    bool hasJunction;                  // a reference junction takes its signal off
    std::span<const ToleranceClass> classes;
    std::vector<std::string_view> (*names)();  // its types, in the order they are listed
    std::shared_ptr<const Model> (*make)(std::string_view name);  // nothing: not of this family
    // A sensor of `name` with its own coefficients, as many as its coefficientNames() and in
    // that order; nothing for a family whose sensors take none. Throws CalibrationRefused as
    // Sensor::withCoefficients says.
    std::shared_ptr<const Model> (*withCoefficients)(std::string_view name,
                                                     std::span<const double> values);
    // What its types are, for a list that groups them: "thermocouple", "nickel"; "" for a
    // family that does not say.
    std::string_view kind = {};
};

// The catalogue's rows, in the order Sensor::all() lists their types.
std::span<const Family* const> families();

// Where a family's exact inverse cannot tell two temperatures apart: readings at or below
// `reading` (from a 0 °C junction) have two, from the range's low end up to `upTo` °C.
struct Fold {
    double reading;
    double upTo;
};

// One sensor of a family with its set, in °C and the signal's unit, the reference junction at
// 0 °C. The Sensor around it reads units and junctions, checks ranges and says refusals.
class Model {
public:
    explicit Model(const Family& family) : m_family(family) {}
    virtual ~Model() = default;
    Model(const Model&) = delete;
    Model& operator=(const Model&) = delete;

    const Family& family() const { return m_family; }

    virtual std::string_view name() const = 0;
    // Which rows of the family's classes are this sensor's: a letter, "Pt"; "" for none.
    virtual std::string_view classKey() const = 0;
    virtual Limits temperatureRange() const = 0;            // °C, both ends in it
    virtual std::string_view source() const { return {}; }  // the formula's: "IEC 60751:2008"
    // Within the range, or as far beyond it as the readings reach.
    virtual double signalAt(double celsius) const = 0;
    virtual double slopeAt(double celsius) const = 0;  // signal per °C, the same

    // The readings `inverse` takes, by their ends; their temperatures may reach a little beyond
    // the range, where the family's formulas hold.
    virtual Limits readings(Inverse inverse) const = 0;
    // Whether the standard inverse has readings of its own, narrower than the signal over the
    // range: a thermocouple's inverse polynomials.
    virtual bool standardInverseOwnRange() const { return false; }
    virtual std::optional<Fold> fold() const { return std::nullopt; }
    // Whether `reading` has one temperature by `inverse`.
    virtual bool takes(double reading, Inverse inverse) const = 0;
    virtual double temperatureAt(double reading, Inverse inverse) const = 0;  // °C, taken

    // The same over many values, bit for bit what each gives alone, for a family to give its
    // quicker way. `out` may be the input itself. Each temperature within the range gives its
    // signal less `offset`, any other NaN:
    virtual void signalsAt(std::span<const double> celsius, double offset,
                           std::span<double> out) const {
        const Limits range = temperatureRange();
        for (std::size_t i = 0; i < celsius.size(); ++i)
            out[i] = range.contains(celsius[i]) ? signalAt(celsius[i]) - offset
                                                : std::numeric_limits<double>::quiet_NaN();
    }
    // and each reading plus `offset` its temperature, NaN where `inverse` does not take it.
    virtual void temperaturesAt(std::span<const double> readings, double offset, Inverse inverse,
                                std::span<double> out) const {
        const Limits ends = this->readings(inverse);
        for (std::size_t i = 0; i < readings.size(); ++i) {
            const double total = withOffset(readings[i], offset, ends);
            out[i] = takes(total, inverse) ? temperatureAt(total, inverse)
                                           : std::numeric_limits<double>::quiet_NaN();
        }
    }

    // Whether leads add to its signal: a resistance's.
    virtual bool takesLeads() const { return false; }

    virtual bool takesCalibration() const { return false; }
    virtual bool isCalibrated() const { return false; }
    virtual std::optional<Calibration> coefficients() const { return std::nullopt; }
    // The coefficients the family's formula takes, and this sensor's values of them.
    virtual std::vector<std::string_view> coefficientNames() const { return {}; }
    virtual std::vector<std::string_view> coefficientUnits() const { return {}; }
    virtual std::vector<double> coefficientValues() const { return {}; }

private:
    const Family& m_family;
};

}  // namespace kelvora::sensor
