// SPDX-License-Identifier: MIT
// kelvora.Sensor: every sensor type in one class, with the library's words for it, and every
// conversion one function for numbers and numpy arrays alike.
#include <kelvora/kelvora.h>
#include <pybind11/numpy.h>
#include <pybind11/pybind11.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "python/arguments.h"
#include "python/bindings.h"
#include "python/convert.h"
#include "python/docstrings.h"

namespace kelvora::python {
namespace {

using namespace pybind11::literals;

// Python's view of a Sensor: small helpers translate arguments and results, sensorNamed makes
// sensors, and bindSensor hangs the methods and properties on the class. A conversion first
// resolves its options (unit, leads, junction, error mode), then hands a lambda around one library
// call to convert or convertWith, which apply it to the input. A sensor's identity is its name
// plus its own coefficient set, if it has one; equality and hashing compare that pair, while repr
// and pickling write the same two parts out so that the sensor can be made again.
py::tuple pair(Limits range) { return py::make_tuple(range.low, range.high); }

// The length is passed along because a string_view need not end in a null character.
py::str text(std::string_view words) { return py::str(words.data(), words.size()); }

Inverse inverseOf(bool exact) { return exact ? Inverse::Exact : Inverse::Standard; }

// The numbers are read in the order R0, A, B, C, the same order in which coefficientsTuple gives
// them out, so a sensor's `coefficients` can be passed back as cvd=.
Calibration calibrationOf(py::handle cvd) {
    const std::string wanted = "cvd= takes the four numbers (R0, A, B, C)";
    // A str passes as a sequence, so without the second test a four-letter one would get as far as
    // its single characters.
    if (!PySequence_Check(cvd.ptr()) || PyUnicode_Check(cvd.ptr())) throw py::type_error(wanted);
    const auto items = py::reinterpret_borrow<py::sequence>(cvd);
    if (items.size() != 4) throw py::value_error(wanted + ", not " + std::to_string(items.size()));
    // The braces below call this left to right, so the first bad item is the one reported.
    const auto c = [&](std::size_t i) { return numberOf(items[i], "a coefficient"); };
    return {c(0), c(1), c(2), c(3)};
}

// No count is checked here, because it depends on the type: four numbers for the Callendar–Van
// Dusen form, five for nickel. An empty sequence gives an empty vector, which is passed on like
// any other.
std::vector<double> coefficientsOf(py::handle coefficients) {
    const std::string wanted = "coefficients= takes a sequence of numbers";
    if (!PySequence_Check(coefficients.ptr()) || PyUnicode_Check(coefficients.ptr()))
        throw py::type_error(wanted);
    std::vector<double> values;
    for (py::handle item : py::reinterpret_borrow<py::sequence>(coefficients))
        values.push_back(numberOf(item, "a coefficient"));
    return values;
}

// Equality, hashing, repr and pickling all read the set through this tuple, so a change to its
// order or contents changes all four.
py::tuple valuesTuple(const Sensor& sensor) {
    const std::vector<double> values = sensor.coefficientValues();
    // A tuple made by size starts with empty slots; the loop has to fill each one before Python
    // sees it.
    py::tuple result(values.size());
    for (std::size_t i = 0; i < values.size(); ++i) result[i] = values[i];
    return result;
}

// What tells sensors apart: the type, and the set when it is one of its own.
py::tuple identity(const Sensor& sensor) {
    // Without a set of its own a sensor carries None here, so two plain sensors of one type are
    // equal by name. A calibrated one differs from a plain one even if their numbers agree, as a
    // tuple never equals None.
    const py::object set = sensor.isCalibrated() ? py::object(valuesTuple(sensor)) : py::none();
    return py::make_tuple(text(sensor.name()), set);
}

// A sensor's own set as kelvora.sensor takes it again: cvd= for the Callendar–Van Dusen form,
// coefficients= for any other.
const char* setKeyword(const Sensor& sensor) {
    // __reduce__ makes the same choice by the position of the argument; the two must stay in step.
    return sensor.takesCalibration() ? "cvd" : "coefficients";
}

// Whether `found` is of the kind of `sensors`: with a junction or without.
bool ofKind(const Sensor& found, const std::vector<Sensor>& sensors) {
    // The kind is compared, not the name. With thermocouples in the list a Pt100, which has no
    // junction, finds no match; with Sensor::all() any type passes, its own kind being there. An
    // empty list matches nothing.
    return std::any_of(sensors.begin(), sensors.end(),
                       [&](const Sensor& s) { return s.hasJunction() == found.hasJunction(); });
}

// A tolerance function's class, refused at once when the type has not got it, before any value.
std::string classFor(const Sensor& sensor, py::handle cls, Element element) {
    std::string name = classOf(cls);
    // The range itself is not used; the call is made for the exception it throws. As it runs
    // outside convert, errors= has no say in a wrong class, and an empty array is refused as well.
    sensor.toleranceRange(name, element);
    return name;
}

// A tolerance of class `cls` at t, in degrees or in the signal's unit as `of` gives it.
auto toleranceOf(double (Sensor::*of)(double, std::string_view, Unit, Element) const) {
    // One body serves both tolerance and signal_tolerance, which differ in the member function
    // alone. The pointer is captured by value, since this function has returned long before Python
    // calls the lambda.
    return [of](const Sensor& sensor, py::object t, py::object cls, py::object element,
                py::object unit, py::object errors) {
        const Unit u = unitOf(unit);
        // The element is resolved before the class, because whether a class exists is asked for a
        // given element.
        const Element e = elementOf(element);
        const std::string c = classFor(sensor, cls, e);
        // `c` is a string of this scope, so the string_view made from it stays valid through the
        // whole conversion.
        const auto scalar = [&](double v) { return (sensor.*of)(v, c, u, e); };
        return convert(t, errorsOf(errors), scalar, eachOf(scalar));
    };
}

py::tuple elementNames(const std::vector<Element>& elements) {
    py::tuple names(elements.size());
    for (std::size_t i = 0; i < elements.size(); ++i) names[i] = text(elementName(elements[i]));
    return names;
}

}  // namespace

// Shared by the Sensor constructor and the module's factories. `sensors` limits the kinds accepted
// and supplies the names for the message, and `kind` words it, so that thermocouple("Pt100") is
// refused with the list of thermocouples.
Sensor sensorNamed(const std::string& name, py::handle cvd, py::handle coefficients,
                   const std::vector<Sensor>& sensors, const std::string& kind) {
    const std::optional<Sensor> found = Sensor::find(name);
    // An unknown name and a known one of the wrong kind get the same message. This comes before
    // cvd= or coefficients= is looked at.
    if (!found || !ofKind(*found, sensors)) {
        std::string names;
        for (const Sensor& sensor : sensors)
            names += (names.empty() ? "" : ", ") + std::string(sensor.name());
        throw py::value_error("'" + name + "' is not " + kind + "; the types are " + names);
    }
    // Refused before either is parsed, so the conflict is reported even if one of them is
    // malformed too.
    if (!cvd.is_none() && !coefficients.is_none())
        throw py::value_error("cvd= and coefficients= give a set twice: give one");
    // `found` has served as the check on the name; a sensor with its own set is built afresh from
    // the name.
    if (!cvd.is_none()) return Sensor::calibrated(name, calibrationOf(cvd));
    if (!coefficients.is_none())
        return Sensor::withCoefficients(name, coefficientsOf(coefficients));
    return *found;
}

// Keep the order R0, A, B, C: calibrationOf reads cvd= by position.
py::tuple coefficientsTuple(const Calibration& set) {
    return py::make_tuple(set.R0, set.A, set.B, set.C);
}

// The chain registers the class and its members in one expression. Option arguments arrive as
// plain Python objects and are parsed inside each lambda, so their refusals carry the wording of
// these helpers.
void bindSensor(py::module_& m) {
    py::class_<Sensor>(m, "Sensor", docs::sensorClass.c_str())
        .def(py::init([](const std::string& name, py::object cvd, py::object coefficients) {
                 // Here `coefficients` may be given by position, while kelvora.sensor takes it by
                 // keyword. Pickling depends on that: __reduce__ passes it as the third positional
                 // argument.
                 return sensorNamed(name, cvd, coefficients, Sensor::all(), "a sensor type");
             }),
             "name"_a, "cvd"_a = py::none(), "coefficients"_a = py::none(), docs::init.c_str())
        .def(
            "signal",
            [](const Sensor& sensor, py::object t, py::object junction, py::object reference,
               py::object leads, py::object unit, py::object errors) {
                // The lambda takes any argument list, so convertWith decides which form of
                // Sensor::signal is called. The braces fill an Options with the unit and leads;
                // the junction travels apart from them, as it may be an array.
                return convertWith(t, junctionOf(junction, reference), errorsOf(errors),
                                   {.unit = unitOf(unit), .leads = leadsOf(leads)},
                                   [&](auto... args) { return sensor.signal(args...); });
            },
            "t"_a, py::kw_only(), "junction"_a = py::none(), "reference"_a = py::none(),
            "leads"_a = py::none(), "unit"_a = "C", "errors"_a = py::none(), docs::signal.c_str())
        .def(
            "temperature",
            [](const Sensor& sensor, py::object signal, py::object junction, py::object reference,
               py::object leads, bool exact, py::object unit, py::object errors) {
                // The same route as `signal`, the other way round. exact= picks the kind of
                // inverse, and is false unless the caller asks.
                return convertWith(
                    signal, junctionOf(junction, reference), errorsOf(errors),
                    {.unit = unitOf(unit), .inverse = inverseOf(exact), .leads = leadsOf(leads)},
                    [&](auto... args) { return sensor.temperature(args...); });
            },
            "signal"_a, py::kw_only(), "junction"_a = py::none(), "reference"_a = py::none(),
            "leads"_a = py::none(), "exact"_a = false, "unit"_a = "C", "errors"_a = py::none(),
            docs::temperature.c_str())
        .def(
            "lead_error",
            [](const Sensor& sensor, py::object t, py::object leads, bool exact, py::object unit,
               py::object errors) {
                // `leads` has no default here, yet an explicit None is let through by leadsOf as
                // an empty optional.
                const Options options{
                    .unit = unitOf(unit), .inverse = inverseOf(exact), .leads = leadsOf(leads)};
                sensor.signalRange(options);  // leads the sensor takes none of, refused at once
                const auto scalar = [&](double v) { return sensor.leadError(v, options); };
                return convert(t, errorsOf(errors), scalar, eachOf(scalar));
            },
            "t"_a, "leads"_a, py::kw_only(), "exact"_a = false, "unit"_a = "C",
            "errors"_a = py::none(), docs::leadError.c_str())
        .def(
            "sensitivity",
            [](const Sensor& sensor, py::object t, py::object unit, py::object errors) {
                // Neither junction= nor leads= is offered here, so those options keep their
                // defaults.
                const Options options{.unit = unitOf(unit)};
                const auto scalar = [&](double v) { return sensor.sensitivity(v, options); };
                return convert(t, errorsOf(errors), scalar, eachOf(scalar));
            },
            "t"_a, py::kw_only(), "unit"_a = "C", "errors"_a = py::none(),
            docs::sensitivity.c_str())
        .def(
            "junction_signal",
            [](const Sensor& sensor, py::object junction, py::object unit, py::object errors) {
                const Unit u = unitOf(unit);
                // The junction is the value being converted here, so each number gets options of
                // its own instead of one set shared by the whole array.
                const auto scalar = [&](double j) {
                    return sensor.junctionSignal({.junction = j, .unit = u});
                };
                return convert(junction, errorsOf(errors), scalar, eachOf(scalar));
            },
            "junction"_a, py::kw_only(), "unit"_a = "C", "errors"_a = py::none(),
            docs::junctionSignal.c_str())
        .def(
            "signal_range",
            [](const Sensor& sensor, py::object junction, bool exact, py::object unit) {
                // There is no reference= on this method, so None stands in its place.
                const Given given = junctionOf(junction, py::none());
                if (given.each)
                    throw py::type_error(
                        "signal_range takes one junction temperature, not an "
                        "array");
                // With no junction given the optional stays empty, and the choice of what that
                // means is the library's.
                return pair(sensor.takenSignalRange(
                    {.junction = given.one, .unit = unitOf(unit), .inverse = inverseOf(exact)}));
            },
            py::kw_only(), "junction"_a = py::none(), "exact"_a = false, "unit"_a = "C",
            docs::signalRange.c_str())
        .def("tolerance", toleranceOf(&Sensor::tolerance), "t"_a, "cls"_a, py::kw_only(),
             "element"_a = elementName(Element::WireWound), "unit"_a = "C", "errors"_a = py::none(),
             docs::tolerance.c_str())
        .def("signal_tolerance", toleranceOf(&Sensor::signalTolerance), "t"_a, "cls"_a,
             py::kw_only(), "element"_a = elementName(Element::WireWound), "unit"_a = "C",
             "errors"_a = py::none(), docs::signalTolerance.c_str())
        .def(
            "tolerance_range",
            [](const Sensor& sensor, py::object cls, py::object element) {
                // The class goes straight to toleranceRange without classFor, which would make the
                // same call twice.
                return pair(sensor.toleranceRange(classOf(cls), elementOf(element)));
            },
            "cls"_a, py::kw_only(), "element"_a = elementName(Element::WireWound),
            docs::toleranceRange.c_str())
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
            "elements", [](const Sensor& sensor) { return elementNames(sensor.elements()); },
            "The constructions the tolerance functions' element= takes for the type: "
            "(\"wire-wound\", \"film\") for the platinum types, () where the classes do not "
            "depend on one.")
        .def_property_readonly(
            "takes_leads", [](const Sensor& sensor) { return sensor.takesLeads(); },
            "Whether the type's signal comes through leads, so that its conversions take leads=.")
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
                // The return type is spelled out above because the two returns differ, None and a
                // tuple, and a lambda cannot deduce one type from both.
                const std::optional<Calibration> set = sensor.coefficients();
                if (!set) return py::none();
                return coefficientsTuple(*set);
            },
            "(R0, A, B, C) of the Callendar–Van Dusen form in use (Ω, 1/°C, 1/°C², 1/°C⁴); None "
            "for a type whose form has no such set.")
        .def_property_readonly(
            "coefficient_names",
            [](const Sensor& sensor) {
                const std::vector<std::string_view> names = sensor.coefficientNames();
                py::tuple result(names.size());
                for (std::size_t i = 0; i < names.size(); ++i) result[i] = text(names[i]);
                return result;
            },
            "The coefficients kelvora.sensor(name, coefficients=) takes, in order: (\"R0\", \"A\", "
            "\"B\", \"C\") for the Callendar–Van Dusen form, (\"R0\", \"A\", \"B\", \"D\", "
            "\"F\") for nickel, (\"A\", \"B\", \"C\", \"tmin\", \"tmax\") and (\"R0\", \"β\", "
            "\"t0\", \"tmin\", \"tmax\") for the thermistors; () for a type that takes none.")
        .def_property_readonly("coefficient_values", &valuesTuple,
                               "The values of coefficient_names in use, as float.")
        .def_property_readonly(
            "formula_source", [](const Sensor& sensor) { return text(sensor.formulaSource()); },
            "Where the type's formula comes from: \"IEC 60751:2008\", \"DIN 43760:1987\"; \"\" "
            "for the window's copper and BA types.")
        .def(
            "__repr__",
            [](const Sensor& sensor) {
                // Held as a Python str so that {!r} puts it in quotes: a plain K reads
                // kelvora.sensor('K').
                const py::str name = text(sensor.name());
                if (!sensor.isCalibrated()) return py::str("kelvora.sensor({!r})").format(name);
                // A sensor with its own set adds the keyword that takes it back, for instance
                // cvd=(100.0, ...), so the text can be run as a call to the factory.
                return py::str("kelvora.sensor({!r}, {}={!r})")
                    .format(name, setKeyword(sensor), valuesTuple(sensor));
            },
            docs::repr.c_str())
        .def(
            "__eq__",
            [](const Sensor& sensor, py::object other) -> py::object {
                // NotImplemented is returned, not raised: Python then tries the other operand and
                // at last falls back to object identity, so sensor == 3 is False instead of an
                // error. The singleton is borrowed, so a new reference must be taken for the
                // caller.
                if (!py::isinstance<Sensor>(other))
                    return py::reinterpret_borrow<py::object>(Py_NotImplemented);
                // The coefficients are compared as exact floats with no tolerance: sets differing
                // in the last digit make different sensors.
                return py::bool_(identity(sensor).equal(identity(other.cast<const Sensor&>())));
            },
            "other"_a, docs::eq.c_str())
        .def(
            "__hash__", [](const Sensor& sensor) { return py::hash(identity(sensor)); },
            docs::hash.c_str())
        .def(
            "__reduce__",
            [](const Sensor& sensor) {
                // The class, which pickle finds by its name, makes it again as kelvora.sensor does.
                const py::object make = py::type::of<Sensor>();
                const py::str name = text(sensor.name());
                // The second item holds the arguments for the constructor; a plain sensor needs
                // its name alone.
                if (!sensor.isCalibrated()) return py::make_tuple(make, py::make_tuple(name));
                if (sensor.takesCalibration())
                    return py::make_tuple(make, py::make_tuple(name, valuesTuple(sensor)));
                // None fills the place of cvd, so that the values land on `coefficients`, the
                // constructor's third parameter.
                return py::make_tuple(make, py::make_tuple(name, py::none(), valuesTuple(sensor)));
            },
            docs::reduce.c_str());
}

}  // namespace kelvora::python
