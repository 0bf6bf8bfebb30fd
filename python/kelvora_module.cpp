// SPDX-License-Identifier: MIT
// `import kelvora`: libkelvora's thermocouples and resistance thermometers for Python, each
// conversion one function for numbers and numpy arrays alike.
#include <kelvora/kelvora.h>
#include <pybind11/numpy.h>
#include <pybind11/pybind11.h>

#include <stdexcept>
#include <string>
#include <string_view>

#include "python/arguments.h"
#include "python/convert.h"

namespace kelvora::python {
namespace {

using namespace pybind11::literals;

// The words every conversion's docstring ends with.
const std::string kTemperatureArgument =
    "a number, or an array of any shape (a list, an ndarray), in `unit`";
const std::string kUnitArgument = "unit: \"C\", \"F\" or \"K\"; any other text is a ValueError.\n";
const std::string kErrorsArgument =
    "errors: what a value out of range gives. None: a number raises ValueError (kelvora."
    "OutOfRange), an array gets NaN there; \"nan\": NaN for both; \"raise\": ValueError for "
    "both, with the first such element's place and the library's message.\n";
const std::string kReturns = "Returns a float for a number, else an ndarray of the input's shape.";

std::string doc(const std::string& summary, const std::string& arguments) {
    return summary + "\n\n" + arguments + kUnitArgument + kErrorsArgument + "\n" + kReturns;
}

py::tuple pair(Limits range) { return py::make_tuple(range.low, range.high); }

py::tuple names(const std::vector<std::string_view>& list) {
    py::tuple result(list.size());
    for (std::size_t i = 0; i < list.size(); ++i)
        result[i] = py::str(list[i].data(), list[i].size());
    return result;
}

std::string joined(const std::vector<std::string_view>& list) {
    std::string text;
    for (std::string_view name : list) text += (text.empty() ? "" : ", ") + std::string(name);
    return text;
}

Thermocouple thermocoupleNamed(const std::string& name) {
    if (const auto found = Thermocouple::find(name)) return *found;
    std::vector<std::string_view> letters;
    for (const Thermocouple& tc : Thermocouple::all()) letters.push_back(tc.name());
    throw py::value_error("'" + name + "' is not a thermocouple type; the types are " +
                          joined(letters));
}

Calibration calibrationOf(py::handle cvd) {
    const std::string wanted = "cvd= takes the four numbers (R0, A, B, C)";
    if (!PySequence_Check(cvd.ptr()) || PyUnicode_Check(cvd.ptr())) throw py::type_error(wanted);
    const auto items = py::reinterpret_borrow<py::sequence>(cvd);
    if (items.size() != 4) throw py::value_error(wanted + ", not " + std::to_string(items.size()));
    double c[4];
    for (std::size_t i = 0; i < 4; ++i) {
        c[i] = PyFloat_AsDouble(py::object(items[i]).ptr());
        if (c[i] == -1.0 && PyErr_Occurred()) throw py::error_already_set();
    }
    return {c[0], c[1], c[2], c[3]};
}

ResistanceThermometer rtdNamed(const std::string& name, py::handle cvd) {
    const auto found = ResistanceThermometer::find(name);
    if (!found) {
        std::vector<std::string_view> captions;
        for (const ResistanceThermometer& rt : ResistanceThermometer::all())
            captions.push_back(rt.name());
        throw py::value_error("'" + name +
                              "' is not a resistance thermometer type; the types are " +
                              joined(captions));
    }
    if (cvd.is_none()) return *found;
    return ResistanceThermometer::calibrated(name, calibrationOf(cvd));
}

void bindThermocouple(py::module_& m) {
    static const std::string kTemperature = "t: " + kTemperatureArgument + ".\n";
    static const std::string kReference =
        "reference: the reference junction's temperature in `unit`, a number; None for 0 °C. "
        "Out of range it raises, whatever `errors` says.\n";
    static const std::string kClass =
        "cls: the tolerance class, \"1\", \"2\" or \"3\" (an int "
        "will do); see tolerance_classes.\n";
    static const std::string kEmfDoc =
        doc("The EMF in mV at temperature t: E(t) − E(reference), the ITS-90 reference function.",
            kTemperature + kReference);
    static const std::string kTemperatureDoc =
        doc("The temperature in `unit` at which the thermocouple reads e mV with its reference "
            "junction at `reference`.",
            "e: a number, or an array of any shape, in mV.\n" + kReference +
                "exact: False for the standard's inverse polynomials (over standard_emf_range); "
                "True for E(t) solved to 1e-9 mV (over emf_range).\n");
    static const std::string kSeebeckDoc =
        doc("The Seebeck coefficient dE/dt at t, in µV per degree of `unit`.", kTemperature);
    static const std::string kToleranceDoc =
        doc("The IEC 60584-1 tolerance of class `cls` at t: ± degrees of `unit`; NaN or a "
            "ValueError outside the class's range, and a ValueError for a class the type lacks.",
            kTemperature + kClass);
    static const std::string kEmfToleranceDoc =
        doc("The tolerance of class `cls` at t as ± mV, through the Seebeck coefficient.",
            kTemperature + kClass);

    py::class_<Thermocouple>(m, "Thermocouple",
                             "A thermocouple type, S R B K N E J or T: the ITS-90 reference "
                             "functions (NIST Monograph 175, IEC 60584-1), EMF in mV. Made by "
                             "kelvora.thermocouple(name).")
        .def(
            "emf",
            [](const Thermocouple& tc, py::object t, py::object reference, py::object unit,
               py::object errors) {
                const Unit u = unitOf(unit);
                const std::optional<double> junction = junctionOf(reference);
                return convert(
                    t, errorsOf(errors), [&](double v) { return tc.emf(v, junction, u); },
                    [&](Values v, Results r) { tc.emf(v, r, junction, u); });
            },
            "t"_a, py::kw_only(), "reference"_a = py::none(), "unit"_a = "C",
            "errors"_a = py::none(), kEmfDoc.c_str())
        .def(
            "temperature",
            [](const Thermocouple& tc, py::object e, py::object reference, bool exact,
               py::object unit, py::object errors) {
                const Unit u = unitOf(unit);
                const std::optional<double> junction = junctionOf(reference);
                const Inverse inverse = exact ? Inverse::Exact : Inverse::Standard;
                return convert(
                    e, errorsOf(errors),
                    [&](double v) { return tc.temperature(v, junction, inverse, u); },
                    [&](Values v, Results r) { tc.temperature(v, r, junction, inverse, u); });
            },
            "e"_a, py::kw_only(), "reference"_a = py::none(), "exact"_a = false, "unit"_a = "C",
            "errors"_a = py::none(), kTemperatureDoc.c_str())
        .def(
            "seebeck",
            [](const Thermocouple& tc, py::object t, py::object unit, py::object errors) {
                const Unit u = unitOf(unit);
                const auto scalar = [&](double v) { return tc.seebeck(v, u); };
                return convert(t, errorsOf(errors), scalar,
                               eachOf(scalar, temperatureWithin(tc, u)));
            },
            "t"_a, py::kw_only(), "unit"_a = "C", "errors"_a = py::none(), kSeebeckDoc.c_str())
        .def(
            "tolerance",
            [](const Thermocouple& tc, py::object t, py::object cls, py::object unit,
               py::object errors) {
                const Unit u = unitOf(unit);
                const std::string c = classOf(cls);
                tc.toleranceRange(c);  // refuses a class the type has not
                const auto scalar = [&](double v) { return tc.tolerance(v, c, u); };
                return convert(t, errorsOf(errors), scalar, eachOf(scalar, kEveryValue));
            },
            "t"_a, "cls"_a, py::kw_only(), "unit"_a = "C", "errors"_a = py::none(),
            kToleranceDoc.c_str())
        .def(
            "emf_tolerance",
            [](const Thermocouple& tc, py::object t, py::object cls, py::object unit,
               py::object errors) {
                const Unit u = unitOf(unit);
                const std::string c = classOf(cls);
                tc.toleranceRange(c);  // refuses a class the type has not
                const auto scalar = [&](double v) { return tc.emfTolerance(v, c, u); };
                return convert(t, errorsOf(errors), scalar, eachOf(scalar, kEveryValue));
            },
            "t"_a, "cls"_a, py::kw_only(), "unit"_a = "C", "errors"_a = py::none(),
            kEmfToleranceDoc.c_str())
        .def_property_readonly(
            "name", [](const Thermocouple& tc) { return std::string(tc.name()); },
            "The type's letter: \"K\".")
        .def_property_readonly(
            "temperature_range", [](const Thermocouple& tc) { return pair(tc.temperatureRange()); },
            "(low, high) in °C: the range of the reference function E(t).")
        .def_property_readonly(
            "emf_range", [](const Thermocouple& tc) { return pair(tc.emfRange()); },
            "(low, high) in mV: E over temperature_range, reference junction at 0 °C; what "
            "temperature(exact=True) takes (type B: above 0 mV only, as lower readings have two "
            "temperatures).")
        .def_property_readonly(
            "standard_emf_range",
            [](const Thermocouple& tc) { return pair(tc.standardEmfRange()); },
            "(low, high) in mV: what the standard's inverse polynomials take, reference junction "
            "at 0 °C.")
        .def_property_readonly(
            "tolerance_classes",
            [](const Thermocouple& tc) { return names(tc.toleranceClasses()); },
            "The IEC 60584-1 tolerance classes of the type, as str: (\"1\", \"2\", \"3\") for K.")
        .def(
            "__repr__",
            [](const Thermocouple& tc) {
                return "kelvora.thermocouple('" + std::string(tc.name()) + "')";
            },
            "How to make the same type again.");
}

void bindResistanceThermometer(py::module_& m) {
    static const std::string kTemperature = "t: " + kTemperatureArgument + ".\n";
    static const std::string kClass =
        "cls: the tolerance class, \"AA\", \"A\", \"B\" or \"C\"; see tolerance_classes.\n";
    static const std::string kResistanceDoc =
        doc("The resistance in Ω at temperature t (Callendar–Van Dusen, or the copper types' "
            "form).",
            kTemperature);
    static const std::string kTemperatureDoc =
        doc("The temperature in `unit` at resistance R.",
            "R: a number, or an array of any shape, in Ω, within resistance_range.\n"
            "exact: False for the closed form refined against R(t), as Kelvora's window shows "
            "it; True for R(t) solved to 1e-9 Ω.\n");
    static const std::string kSensitivityDoc =
        doc("The sensitivity dR/dt at t, in Ω per degree of `unit`.", kTemperature);
    static const std::string kToleranceDoc =
        doc("The IEC 60751 tolerance of class `cls` at t: ± degrees of `unit`; NaN or a "
            "ValueError outside the class's range, and a ValueError for a type without classes "
            "(the copper types) or a class it lacks.",
            kTemperature + kClass);
    static const std::string kResistanceToleranceDoc =
        doc("The tolerance of class `cls` at t as ± Ω, through the sensitivity.",
            kTemperature + kClass);

    using RT = ResistanceThermometer;
    py::class_<RT>(m, "ResistanceThermometer",
                   "A resistance-thermometer type (Pt100, Cu50, BA1, ...) with its standard "
                   "coefficients or a calibrated set; resistances in Ω. Made by "
                   "kelvora.rtd(name, cvd=None).")
        .def(
            "resistance",
            [](const RT& rt, py::object t, py::object unit, py::object errors) {
                const Unit u = unitOf(unit);
                return convert(
                    t, errorsOf(errors), [&](double v) { return rt.resistance(v, u); },
                    [&](Values v, Results r) { rt.resistance(v, r, u); });
            },
            "t"_a, py::kw_only(), "unit"_a = "C", "errors"_a = py::none(), kResistanceDoc.c_str())
        .def(
            "temperature",
            [](const RT& rt, py::object R, bool exact, py::object unit, py::object errors) {
                const Unit u = unitOf(unit);
                const Inverse inverse = exact ? Inverse::Exact : Inverse::Standard;
                return convert(
                    R, errorsOf(errors), [&](double v) { return rt.temperature(v, inverse, u); },
                    [&](Values v, Results r) { rt.temperature(v, r, inverse, u); });
            },
            "R"_a, py::kw_only(), "exact"_a = false, "unit"_a = "C", "errors"_a = py::none(),
            kTemperatureDoc.c_str())
        .def(
            "sensitivity",
            [](const RT& rt, py::object t, py::object unit, py::object errors) {
                const Unit u = unitOf(unit);
                const auto scalar = [&](double v) { return rt.sensitivity(v, u); };
                return convert(t, errorsOf(errors), scalar,
                               eachOf(scalar, temperatureWithin(rt, u)));
            },
            "t"_a, py::kw_only(), "unit"_a = "C", "errors"_a = py::none(), kSensitivityDoc.c_str())
        .def(
            "tolerance",
            [](const RT& rt, py::object t, py::object cls, py::object unit, py::object errors) {
                const Unit u = unitOf(unit);
                const std::string c = classOf(cls);
                rt.toleranceRange(c);  // refuses a class the type has not
                const auto scalar = [&](double v) { return rt.tolerance(v, c, u); };
                return convert(t, errorsOf(errors), scalar, eachOf(scalar, kEveryValue));
            },
            "t"_a, "cls"_a, py::kw_only(), "unit"_a = "C", "errors"_a = py::none(),
            kToleranceDoc.c_str())
        .def(
            "resistance_tolerance",
            [](const RT& rt, py::object t, py::object cls, py::object unit, py::object errors) {
                const Unit u = unitOf(unit);
                const std::string c = classOf(cls);
                rt.toleranceRange(c);  // refuses a class the type has not
                const auto scalar = [&](double v) { return rt.resistanceTolerance(v, c, u); };
                return convert(t, errorsOf(errors), scalar, eachOf(scalar, kEveryValue));
            },
            "t"_a, "cls"_a, py::kw_only(), "unit"_a = "C", "errors"_a = py::none(),
            kResistanceToleranceDoc.c_str())
        .def_property_readonly(
            "name", [](const RT& rt) { return std::string(rt.name()); },
            "The type's caption: \"Pt100\".")
        .def_property_readonly(
            "temperature_range", [](const RT& rt) { return pair(rt.temperatureRange()); },
            "(low, high) in °C: where the type's formula holds.")
        .def_property_readonly(
            "resistance_range", [](const RT& rt) { return pair(rt.resistanceRange()); },
            "(low, high) in Ω: R over temperature_range with the coefficients in use.")
        .def_property_readonly(
            "coefficients",
            [](const RT& rt) -> py::object {
                const std::optional<Calibration> c = rt.coefficients();
                if (!c) return py::none();
                return py::make_tuple(c->R0, c->A, c->B, c->C);
            },
            "(R0, A, B, C) of the Callendar–Van Dusen form in use (Ω, 1/°C, 1/°C², 1/°C⁴); None "
            "for the copper types, whose form has no such set.")
        .def_property_readonly(
            "tolerance_classes", [](const RT& rt) { return names(rt.toleranceClasses()); },
            "The IEC 60751 tolerance classes, as str: (\"AA\", \"A\", \"B\", \"C\") for the "
            "platinum types, () for the others.")
        .def_property_readonly(
            "is_calibrated", [](const RT& rt) { return rt.isCalibrated(); },
            "Whether the coefficients are a calibrated set given as cvd=.")
        .def_property_readonly(
            "takes_calibration", [](const RT& rt) { return rt.takesCalibration(); },
            "Whether the type has the Callendar–Van Dusen form, so that kelvora.rtd takes cvd= "
            "for it.")
        .def(
            "__repr__",
            [](const RT& rt) {
                const py::str name(std::string(rt.name()));
                if (!rt.isCalibrated()) return py::str("kelvora.rtd({!r})").format(name);
                const Calibration c = *rt.coefficients();
                return py::str("kelvora.rtd({!r}, cvd={!r})")
                    .format(name, py::make_tuple(c.R0, c.A, c.B, c.C));
            },
            "How to make the same sensor again.");
}

// std::out_of_range is an IndexError to pybind11 and kelvora's refusals are no index errors.
void translateExceptions(py::module_& m) {
    py::register_exception_translator([](std::exception_ptr thrown) {
        try {
            if (thrown) std::rethrow_exception(thrown);
        } catch (const std::out_of_range& e) {
            PyErr_SetString(PyExc_ValueError, e.what());
        } catch (const std::invalid_argument& e) {
            PyErr_SetString(PyExc_ValueError, e.what());
        }
    });
    // Registered last, so tried first: the library's own refusal as its own ValueError.
    py::register_exception<OutOfRange>(m, "OutOfRange", PyExc_ValueError);
    m.attr("OutOfRange").attr("__doc__") =
        "A value outside what a function covers (a ValueError): the message gives the value "
        "and the range.";
}

}  // namespace
}  // namespace kelvora::python

PYBIND11_MODULE(kelvora, m) {
    namespace py = pybind11;
    using namespace kelvora::python;
    using namespace pybind11::literals;

    m.doc() =
        "Kelvora's temperature conversions: thermocouples S R B K N E J T (ITS-90) and eleven "
        "resistance-thermometer types, with reference junctions, units, calibrated sets, exact "
        "inverses and tolerance classes. Every conversion takes a number or an array.";
    m.attr("__version__") = std::string(kelvora::version());
    translateExceptions(m);
    bindThermocouple(m);
    bindResistanceThermometer(m);

    m.def(
        "thermocouple",
        [](const std::string& name) { return kelvora::python::thermocoupleNamed(name); }, "name"_a,
        "The thermocouple type `name`, \"S\" \"R\" \"B\" \"K\" \"N\" \"E\" \"J\" or \"T\"; a "
        "ValueError for any other.");
    m.def(
        "rtd", [](const std::string& name, py::object cvd) { return rtdNamed(name, cvd); },
        "name"_a, "cvd"_a = py::none(),
        "The resistance thermometer `name` (\"Pt100\", \"Cu50\", ...; see types()), with its "
        "standard coefficients, or with cvd=(R0, A, B, C), a calibrated Callendar–Van Dusen set "
        "(Ω, 1/°C, 1/°C², 1/°C⁴; cvd_from_alpha makes one from α, δ, β). A ValueError for an "
        "unknown name, a type without that form, or a set whose R(t) does not rise and stay "
        "above 0 Ω over the type's range.");
    m.def(
        "cvd_from_alpha",
        [](double R0, double alpha, double delta, double beta) {
            const kelvora::Calibration c = kelvora::fromAlphaDeltaBeta(R0, alpha, delta, beta);
            return py::make_tuple(c.R0, c.A, c.B, c.C);
        },
        "R0"_a, "alpha"_a, "delta"_a, "beta"_a,
        "(R0, A, B, C) from a certificate's R0 (Ω), α (1/°C), δ (°C) and β (°C), for "
        "rtd(..., cvd=).");
    m.def(
        "types",
        []() {
            py::list result;
            for (std::string_view name : kelvora::types())
                result.append(py::str(name.data(), name.size()));
            return result;
        },
        "The 19 type names: the thermocouples S R B K N E J T, then the resistance "
        "thermometers, in the order of Kelvora's window.");
}
