// SPDX-License-Identifier: MIT
// kelvora.Sensor: every sensor type in one class, with the library's words for it, and every
// conversion one function for numbers and numpy arrays alike.
#include <kelvora/kelvora.h>
#include <pybind11/numpy.h>
#include <pybind11/pybind11.h>

#include <string>
#include <string_view>
#include <vector>

#include "python/arguments.h"
#include "python/bindings.h"
#include "python/convert.h"

namespace kelvora::python {
namespace {

using namespace pybind11::literals;

const std::string kTemperature =
    "t: a number, or an array of any shape (a list, an ndarray), in `unit`.\n";
const std::string kSignal =
    "signal: the reading in signal_unit (mV for a thermocouple, Ω for a resistance "
    "thermometer), a number or an array of any shape.\n";
const std::string kJunction =
    "junction: the reference junction's temperature in `unit`, for a sensor that has one "
    "(has_junction); None for 0 °C; reference= is its older name. One number stands for every "
    "value and raises out of range, whatever `errors` says. An array is a junction per value, "
    "broadcast against the values as numpy does; an element out of range is a value out of "
    "range. A ValueError for a sensor without a junction.\n";
const std::string kOneJunction =
    "junction: the reference junction's temperature in `unit`, one number; None for 0 °C. A "
    "ValueError for a sensor without a junction, or a junction out of range.\n";
const std::string kExact =
    "exact: False for the standard's inverse (a thermocouple's inverse polynomials, a "
    "resistance thermometer's closed form refined as Kelvora's window shows it); True for the "
    "forward function solved to 1e-9 mV or Ω.\n";
const std::string kClass =
    "cls: the tolerance class, a str or an int (\"1\" of IEC 60584-1 for a thermocouple, \"A\" "
    "of IEC 60751 for a resistance thermometer); see tolerance_classes.\n";
const std::string kUnit = "unit: \"C\", \"F\" or \"K\"; any other text is a ValueError.\n";
const std::string kErrors =
    "errors: what a value out of range gives. None: a number raises ValueError (kelvora."
    "OutOfRange), an array gets NaN there; \"nan\": NaN for both; \"raise\": ValueError for "
    "both, with the first such element's place and the library's message.\n";
const std::string kReturns = "Returns a float for a number, else an ndarray of the input's shape.";
const std::string kReturnsBroadcast =
    "Returns a float for a number with one junction or none, else an ndarray of the shape the "
    "values and the junctions broadcast to.";

std::string doc(const std::string& summary, const std::string& arguments,
                const std::string& returns = kReturns) {
    return summary + "\n\n" + arguments + kUnit + kErrors + "\n" + returns;
}

const std::string kSignalDoc =
    doc("The signal at temperature t with the reference junction's taken off: E(t) − "
        "E(junction) in mV for a thermocouple (the ITS-90 reference functions), R(t) in Ω for a "
        "resistance thermometer.",
        kTemperature + kJunction, kReturnsBroadcast);
const std::string kTemperatureDoc =
    doc("The temperature in `unit` at which the sensor gives `signal`, its reference junction "
        "at `junction`.",
        kSignal + kJunction + kExact, kReturnsBroadcast);
const std::string kSensitivityDoc =
    doc("The sensitivity d(signal)/dt at t, in sensitivity_unit (µV for a thermocouple, Ω for a "
        "resistance thermometer) per degree of `unit`.",
        kTemperature);
const std::string kJunctionSignalDoc =
    doc("What a reference junction at `junction` takes off the signal, in signal_unit: 0 at "
        "0 °C. A ValueError for a sensor without a junction.",
        "junction: a number, or an array of any shape, in `unit`.\n");
const std::string kToleranceDoc =
    doc("The tolerance of class `cls` at t: ± degrees of `unit`; NaN or a ValueError outside "
        "the class's range (tolerance_range), and a ValueError for a class the type lacks.",
        kTemperature + kClass);
const std::string kSignalToleranceDoc =
    doc("The tolerance of class `cls` at t in signal_unit: ± mV or Ω, through the sensitivity.",
        kTemperature + kClass);
const std::string kSignalRangeDoc =
    "(low, high) in signal_unit: the readings temperature() takes with the same junction and "
    "exact, by their ends. With exact=True, type B's lowest end is not taken: its readings at or "
    "below 0 mV have two temperatures. A resistance thermometer's reach 5 mK beyond its "
    "temperature range, so that a table's rounded value at an end (Pt100's 18.52 Ω) is taken.\n\n" +
    kOneJunction + kExact + kUnit;

py::tuple pair(Limits range) { return py::make_tuple(range.low, range.high); }

py::str text(std::string_view words) { return py::str(words.data(), words.size()); }

Inverse inverseOf(bool exact) { return exact ? Inverse::Exact : Inverse::Standard; }

// A tolerance function's class, refused at once when the type has not got it, before any value.
std::string classFor(const Sensor& sensor, py::handle cls) {
    std::string name = classOf(cls);
    sensor.toleranceRange(name);
    return name;
}

}  // namespace

py::tuple coefficientsTuple(const Calibration& set) {
    return py::make_tuple(set.R0, set.A, set.B, set.C);
}

void bindSensor(py::module_& m) {
    py::class_<Sensor>(m, "Sensor",
                       "A sensor type: a thermocouple (S R B K N E J T, the ITS-90 reference "
                       "functions of NIST Monograph 175 and IEC 60584-1), its signal the EMF in "
                       "mV, or a resistance thermometer (Pt100, Cu50, BA1, ...; IEC 60751) with "
                       "its standard coefficients or a calibrated set, its signal the resistance "
                       "in Ω. Made by kelvora.sensor(name, cvd=None), or by "
                       "kelvora.thermocouple(name) and kelvora.rtd(name, cvd=None).")
        .def(
            "signal",
            [](const Sensor& sensor, py::object t, py::object junction, py::object reference,
               py::object unit, py::object errors) {
                return convertWith(t, junctionOf(junction, reference), errorsOf(errors),
                                   {.unit = unitOf(unit)},
                                   [&](auto... args) { return sensor.signal(args...); });
            },
            "t"_a, py::kw_only(), "junction"_a = py::none(), "reference"_a = py::none(),
            "unit"_a = "C", "errors"_a = py::none(), kSignalDoc.c_str())
        .def(
            "temperature",
            [](const Sensor& sensor, py::object signal, py::object junction, py::object reference,
               bool exact, py::object unit, py::object errors) {
                return convertWith(signal, junctionOf(junction, reference), errorsOf(errors),
                                   {.unit = unitOf(unit), .inverse = inverseOf(exact)},
                                   [&](auto... args) { return sensor.temperature(args...); });
            },
            "signal"_a, py::kw_only(), "junction"_a = py::none(), "reference"_a = py::none(),
            "exact"_a = false, "unit"_a = "C", "errors"_a = py::none(), kTemperatureDoc.c_str())
        .def(
            "sensitivity",
            [](const Sensor& sensor, py::object t, py::object unit, py::object errors) {
                const Options options{.unit = unitOf(unit)};
                const auto scalar = [&](double v) { return sensor.sensitivity(v, options); };
                return convert(t, errorsOf(errors), scalar, eachOf(scalar));
            },
            "t"_a, py::kw_only(), "unit"_a = "C", "errors"_a = py::none(), kSensitivityDoc.c_str())
        .def(
            "junction_signal",
            [](const Sensor& sensor, py::object junction, py::object unit, py::object errors) {
                const Unit u = unitOf(unit);
                const auto scalar = [&](double j) {
                    return sensor.junctionSignal({.junction = j, .unit = u});
                };
                return convert(junction, errorsOf(errors), scalar, eachOf(scalar));
            },
            "junction"_a, py::kw_only(), "unit"_a = "C", "errors"_a = py::none(),
            kJunctionSignalDoc.c_str())
        .def(
            "signal_range",
            [](const Sensor& sensor, py::object junction, bool exact, py::object unit) {
                const Junction given = junctionOf(junction, py::none());
                if (given.each)
                    throw py::type_error(
                        "signal_range takes one junction temperature, not an "
                        "array");
                return pair(sensor.signalRange(
                    {.junction = given.one, .unit = unitOf(unit), .inverse = inverseOf(exact)}));
            },
            py::kw_only(), "junction"_a = py::none(), "exact"_a = false, "unit"_a = "C",
            kSignalRangeDoc.c_str())
        .def(
            "tolerance",
            [](const Sensor& sensor, py::object t, py::object cls, py::object unit,
               py::object errors) {
                const Unit u = unitOf(unit);
                const std::string c = classFor(sensor, cls);
                const auto scalar = [&](double v) { return sensor.tolerance(v, c, u); };
                return convert(t, errorsOf(errors), scalar, eachOf(scalar));
            },
            "t"_a, "cls"_a, py::kw_only(), "unit"_a = "C", "errors"_a = py::none(),
            kToleranceDoc.c_str())
        .def(
            "signal_tolerance",
            [](const Sensor& sensor, py::object t, py::object cls, py::object unit,
               py::object errors) {
                const Unit u = unitOf(unit);
                const std::string c = classFor(sensor, cls);
                const auto scalar = [&](double v) { return sensor.signalTolerance(v, c, u); };
                return convert(t, errorsOf(errors), scalar, eachOf(scalar));
            },
            "t"_a, "cls"_a, py::kw_only(), "unit"_a = "C", "errors"_a = py::none(),
            kSignalToleranceDoc.c_str())
        .def(
            "tolerance_range",
            [](const Sensor& sensor, py::object cls) {
                return pair(sensor.toleranceRange(classOf(cls)));
            },
            "cls"_a,
            "(low, high) in °C: where tolerance class `cls` applies; a ValueError for a class the "
            "type lacks.")
        .def_property_readonly(
            "name", [](const Sensor& sensor) { return text(sensor.name()); },
            "The type's name: \"K\", \"Pt100\".")
        .def_property_readonly(
            "signal_name", [](const Sensor& sensor) { return text(sensor.signalName()); },
            "What the signal is, in words: \"EMF\", \"resistance\".")
        .def_property_readonly(
            "signal_unit", [](const Sensor& sensor) { return text(sensor.signalUnit()); },
            "The signal's unit: \"mV\", \"Ω\".")
        .def_property_readonly(
            "sensitivity_unit", [](const Sensor& sensor) { return text(sensor.sensitivityUnit()); },
            "The unit of sensitivity() per degree: \"µV\", \"Ω\".")
        .def_property_readonly(
            "has_junction", [](const Sensor& sensor) { return sensor.hasJunction(); },
            "Whether the sensor has a reference junction, so that its conversions take "
            "junction=.")
        .def_property_readonly(
            "temperature_range",
            [](const Sensor& sensor) { return pair(sensor.temperatureRange()); },
            "(low, high) in °C: where the type's function holds.")
        .def_property_readonly(
            "tolerance_classes",
            [](const Sensor& sensor) {
                const std::vector<std::string_view> classes = sensor.toleranceClasses();
                py::tuple result(classes.size());
                for (std::size_t i = 0; i < classes.size(); ++i) result[i] = text(classes[i]);
                return result;
            },
            "The tolerance classes of the type, as str: (\"1\", \"2\", \"3\") for K, (\"AA\", "
            "\"A\", \"B\", \"C\") for the platinum types, () for a type without any.")
        .def_property_readonly(
            "takes_calibration", [](const Sensor& sensor) { return sensor.takesCalibration(); },
            "Whether the type has the Callendar–Van Dusen form, so that kelvora.sensor takes cvd= "
            "for it.")
        .def_property_readonly(
            "is_calibrated", [](const Sensor& sensor) { return sensor.isCalibrated(); },
            "Whether the coefficients are a calibrated set given as cvd=.")
        .def_property_readonly(
            "coefficients",
            [](const Sensor& sensor) -> py::object {
                const std::optional<Calibration> set = sensor.coefficients();
                if (!set) return py::none();
                return coefficientsTuple(*set);
            },
            "(R0, A, B, C) of the Callendar–Van Dusen form in use (Ω, 1/°C, 1/°C², 1/°C⁴); None "
            "for a type whose form has no such set.")
        .def(
            "__repr__",
            [](const Sensor& sensor) {
                const py::str name = text(sensor.name());
                if (!sensor.isCalibrated()) return py::str("kelvora.sensor({!r})").format(name);
                return py::str("kelvora.sensor({!r}, cvd={!r})")
                    .format(name, coefficientsTuple(*sensor.coefficients()));
            },
            "How to make the same sensor again.");
}

}  // namespace kelvora::python
