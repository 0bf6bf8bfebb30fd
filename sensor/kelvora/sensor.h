// SPDX-License-Identifier: MIT
#pragma once

#include <kelvora/element.h>
#include <kelvora/errors.h>
#include <kelvora/export.h>
#include <kelvora/leads.h>
#include <kelvora/limits.h>
#include <kelvora/units.h>

#include <memory>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

namespace kelvora {

namespace sensor {
class Model;
}

// How a call reads its values. Named fields, so that calls say what they set:
// `temperature(4.096, {.junction = 0, .inverse = Inverse::Exact})`.
struct Options {
    // The reference junction's temperature in `unit`, for sensors that have one: what it takes
    // off the signal. Not given: 0 °C. A sensor without a junction refuses one.
    std::optional<double> junction = std::nullopt;
    Unit unit = Unit::Celsius;  // of every temperature the call reads or returns
    Inverse inverse = Inverse::Standard;
    // The leads a resistance reading comes through: what they add is taken off a reading and
    // added to a signal, as the instrument at their end reads it. Not given: none. A sensor
    // that takes none (takesLeads()) refuses them.
    std::optional<Leads> leads = std::nullopt;
};

// Callendar–Van Dusen coefficients: R(t) = R0·(1 + A·t + B·t² + C·(t − 100)·t³), the C term
// below 0 °C only. R0 in Ω, A in 1/°C, B in 1/°C², C in 1/°C⁴.
struct Calibration {
    double R0;
    double A;
    double B;
    double C;
};

// The R0 a calibrated set may have, Ω: two decades beyond either end of the resistance
// thermometers made (10 Ω … 10 kΩ), so that no certificate is refused but a slip (1e300,
// a value in mΩ) is.
inline constexpr Limits kCalibrationR0{0.1, 1e6};

// A, B and C from a certificate's α (1/°C), δ (°C) and β (°C).
KELVORA_API Calibration fromAlphaDeltaBeta(double R0, double alpha, double delta, double beta);

// One sensor: a thermocouple (S R B K N E J T, the ITS-90 reference functions of NIST
// Monograph 175 and IEC 60584-1), a resistance thermometer (Pt10 … G53, IEC 60751 and the
// copper and BA curves; platinum of any R0 on the α 0.00385, 0.003911 and 0.003926 curves;
// DIN 43760 nickel) or an NTC thermistor of the user's coefficients, with its standard set or
// one of its own. Its signal is the EMF in mV or the resistance in Ω; every function says it
// in those words. A value type: copies are cheap and share the sensor.
class KELVORA_API Sensor {
public:
    // "K", "Pt100"; "Pt200", "Pt100-3926", "Ni1000-6180" of any whole R0 in kCalibrationR0;
    // "NTC" and "NTC-beta" with an example set (10 kΩ at 25 °C); nothing else.
    static std::optional<Sensor> find(std::string_view name);
    // Every type: the thermocouples in the window's list order, then the resistance
    // thermometers in the order of its option buttons, then any other family.
    static std::vector<Sensor> all();
    // A calibrated sensor of a type that takes a Callendar–Van Dusen set (the platinum types,
    // BA1, BA2). Throws CalibrationRefused, naming the coefficient, when R0 is outside
    // kCalibrationR0, or when R(t)
    // does not rise strictly or is not above 0 over the type's range; std::invalid_argument for
    // any other type.
    static Sensor calibrated(std::string_view name, Calibration coefficients);
    // A sensor of the type `name` with coefficients of its own, in the order of its
    // coefficientNames(); those left off at the end keep the type's values ("Pt200" with
    // {200, 3.9e-3} keeps its B and C). Throws CalibrationRefused, naming the coefficient, for a
    // set that cannot stand for a sensor over the type's range (a resistance thermometer's R(t)
    // must rise strictly and stay above 0 Ω, a thermistor's fall strictly), or for a range it
    // cannot have; std::invalid_argument for a type that takes no coefficients, for more values
    // than it takes, or for a name that is no type.
    static Sensor withCoefficients(std::string_view name, std::span<const double> values);

    // The words to show with it.
    std::string_view name() const;             // "K", "Pt100"
    std::string_view signalName() const;       // "EMF", "resistance"
    std::string_view signalUnit() const;       // "mV", "Ω"
    std::string_view sensitivityUnit() const;  // per degree: "µV", "Ω"
    bool hasJunction() const;                  // whether Options::junction applies
    bool takesLeads() const;                   // whether Options::leads applies
    bool takesCalibration() const;             // the Callendar–Van Dusen form
    bool isCalibrated() const;
    std::optional<Calibration> coefficients() const;  // the set in use, where there is one
    // What withCoefficients takes: {"R0", "A", "B", "C"} for the Callendar–Van Dusen form,
    // {"R0", "A", "B", "D", "F"} for nickel, {"A", "B", "C", "tmin", "tmax"} for a
    // Steinhart–Hart thermistor, {"R0", "β", "t0", "tmin", "tmax"} for a β one; nothing for a
    // type that takes none. Resistances in Ω, temperatures in °C, the rest in the formula's
    // units of °C or K.
    std::vector<std::string_view> coefficientNames() const;
    std::vector<double> coefficientValues() const;  // the values in use, in the same order
    // Their units, in the same order: "Ω", "°C⁻¹", "K⁻¹", "K", "°C".
    std::vector<std::string_view> coefficientUnits() const;
    // Which family the type is of, for a list that groups them: "thermocouple", "resistance
    // thermometer" (the window's), "platinum" (the other curves and R0), "nickel",
    // "thermistor"; "" for a family that does not say.
    std::string_view family() const;

    Limits temperatureRange() const;  // °C
    // Where its formula comes from: "IEC 60751:2008", "DIN 43760:1987"; "" where the type is
    // the window's own.
    std::string_view formulaSource() const;
    // t in `unit` as °C, as this sensor's functions read it: within 1e-9 °C of an end of the
    // range, that end.
    double celsius(double t, Unit unit) const;
    // The readings the inverse of `options` takes with its junction, by their ends (type B's
    // exact inverse takes those above 0 mV only). A resistance thermometer's reach 5 mK beyond
    // its temperature range, so that a table's value at an end, rounded beyond it (Pt100's
    // 18.52 Ω, −200.000017 °C), is taken at its own temperature. Throws OutOfRange for a
    // junction outside.
    Limits signalRange(const Options& options = {}) const;
    // The same range with both ends taken, as a caller that states it for the inverse to read
    // back needs it: an end the inverse leaves out moves inwards to the nearest reading it
    // takes (type B's exact inverse: just above 0 mV).
    Limits takenSignalRange(const Options& options = {}) const;

    // The signal at t with the junction taken off: E(t) − E(junction), or R(t).
    double signal(double t, const Options& options = {}) const;
    // The temperature at which the sensor gives `signal`.
    double temperature(double signal, const Options& options = {}) const;
    // What a junction at options.junction takes off the signal: 0 when not given. Throws
    // OutOfRange, naming the junction, outside the range.
    double junctionSignal(const Options& options) const;
    // d(signal)/dt at t, in sensitivityUnit() per degree of options.unit.
    double sensitivity(double t, const Options& options = {}) const;
    // Degrees of options.unit by which the leads of `options` would move the temperature read
    // at t if they were not taken off: 0 without leads. Throws OutOfRange where the reading with
    // them is beyond what the options' inverse takes.
    double leadError(double t, const Options& options) const;

    // The tolerance classes (IEC 60584-1:2013 "1", "2", "3"; IEC 60751:2008 "AA", "A", "B",
    // "C") of this sensor for an element made as `element`, and for class `cls` at t: ± degrees
    // of `unit`, and the same in the signal's unit through the sensitivity. A sensor without
    // elements() has its classes as wire-wound and none as film.
    std::vector<std::string_view> toleranceClasses(Element element = Element::WireWound) const;
    // °C: where class `cls` applies.
    Limits toleranceRange(std::string_view cls, Element element = Element::WireWound) const;
    double tolerance(double t, std::string_view cls, Unit unit = Unit::Celsius,
                     Element element = Element::WireWound) const;
    double signalTolerance(double t, std::string_view cls, Unit unit = Unit::Celsius,
                           Element element = Element::WireWound) const;
    // The constructions whose classes the sensor has, wire-wound first; none for a sensor whose
    // classes do not depend on how it is made (the thermocouples).
    std::vector<Element> elements() const;

    // The same over spans of equal length: NaN for a value out of range. A junction in
    // `options` is still checked, and throws; a junction per value (`junctions`, as long as
    // the values, options.junction then not given) gives NaN where it is out of range.
    void signal(std::span<const double> t, std::span<double> out,
                const Options& options = {}) const;
    void signal(std::span<const double> t, std::span<const double> junctions, std::span<double> out,
                const Options& options = {}) const;
    void temperature(std::span<const double> signal, std::span<double> out,
                     const Options& options = {}) const;
    void temperature(std::span<const double> signal, std::span<const double> junctions,
                     std::span<double> out, const Options& options = {}) const;

private:
    explicit Sensor(std::shared_ptr<const sensor::Model> model) : m_model(std::move(model)) {}
    // The family's formulas and this sensor's set; members can be added behind it without
    // changing the layout callers see.
    std::shared_ptr<const sensor::Model> m_model;
};

}  // namespace kelvora
