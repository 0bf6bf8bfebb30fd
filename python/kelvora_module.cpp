// SPDX-License-Identifier: MIT
// `import kelvora`: libkelvora's sensors for Python, thermocouples and resistance thermometers
// alike, and the factories that make them.
#include <kelvora/kelvora.h>
#include <pybind11/pybind11.h>

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "python/bindings.h"

namespace kelvora::python {
namespace {

using namespace pybind11::literals;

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

// The sensor `name` among `sensors`, with its standard set or the calibrated set `cvd`; `kind`
// says what they are when `name` is none of them.
Sensor sensorNamed(const std::string& name, py::handle cvd, const std::vector<Sensor>& sensors,
                   const std::string& kind) {
    std::string names;
    for (const Sensor& sensor : sensors) {
        if (sensor.name() == name)
            return cvd.is_none() ? sensor : Sensor::calibrated(name, calibrationOf(cvd));
        names += (names.empty() ? "" : ", ") + std::string(sensor.name());
    }
    throw py::value_error("'" + name + "' is not " + kind + "; the types are " + names);
}

// The factories named by family, kept for the scripts that use them: a thermocouple is a
// sensor with a reference junction, a resistance thermometer one without.
std::vector<Sensor> sensorsWithJunction(bool junction) {
    std::vector<Sensor> sensors;
    for (const Sensor& sensor : Sensor::all())
        if (sensor.hasJunction() == junction) sensors.push_back(sensor);
    return sensors;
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

void defineFactories(py::module_& m) {
    m.def(
        "sensor",
        [](const std::string& name, py::object cvd) {
            return sensorNamed(name, cvd, Sensor::all(), "a sensor type");
        },
        "name"_a, "cvd"_a = py::none(),
        "The sensor type `name` (\"K\", \"Pt100\", ...; see types()), with its standard "
        "coefficients, or with cvd=(R0, A, B, C), a calibrated Callendar–Van Dusen set (Ω, 1/°C, "
        "1/°C², 1/°C⁴; cvd_from_alpha makes one from α, δ, β) for a type that takes one "
        "(takes_calibration). A ValueError for an unknown name, a type without that form, or a "
        "set whose R(t) does not rise and stay above 0 Ω over the type's range.");
    m.def(
        "thermocouple",
        [](const std::string& name) {
            return sensorNamed(name, py::none(), sensorsWithJunction(true), "a thermocouple type");
        },
        "name"_a,
        "The thermocouple type `name`, \"S\" \"R\" \"B\" \"K\" \"N\" \"E\" \"J\" or \"T\", as a "
        "kelvora.Sensor; a ValueError for any other.");
    m.def(
        "rtd",
        [](const std::string& name, py::object cvd) {
            return sensorNamed(name, cvd, sensorsWithJunction(false),
                               "a resistance thermometer type");
        },
        "name"_a, "cvd"_a = py::none(),
        "The resistance thermometer `name` (\"Pt100\", \"Cu50\", ...) as a kelvora.Sensor, with "
        "its standard coefficients or cvd=(R0, A, B, C) as kelvora.sensor takes them; a "
        "ValueError for a thermocouple or an unknown name.");
    m.def(
        "cvd_from_alpha",
        [](double R0, double alpha, double delta, double beta) {
            return coefficientsTuple(fromAlphaDeltaBeta(R0, alpha, delta, beta));
        },
        "R0"_a, "alpha"_a, "delta"_a, "beta"_a,
        "(R0, A, B, C) from a certificate's R0 (Ω), α (1/°C), δ (°C) and β (°C), for "
        "sensor(..., cvd=).");
    m.def(
        "types",
        []() {
            py::list result;
            for (std::string_view name : types()) result.append(py::str(name.data(), name.size()));
            return result;
        },
        "The 19 type names: the thermocouples S R B K N E J T, then the resistance "
        "thermometers, in the order of Kelvora's window.");
}

}  // namespace
}  // namespace kelvora::python

PYBIND11_MODULE(kelvora, m) {
    using namespace kelvora::python;
    m.doc() =
        "Kelvora's temperature conversions: thermocouples S R B K N E J T (ITS-90) and eleven "
        "resistance-thermometer types, one class kelvora.Sensor, with reference junctions, "
        "units, calibrated sets, exact inverses and tolerance classes. Every conversion takes a "
        "number or an array.";
    m.attr("__version__") = std::string(kelvora::version());
    translateExceptions(m);
    bindSensor(m);
    defineFactories(m);
}
