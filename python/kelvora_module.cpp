// SPDX-License-Identifier: MIT
// `import kelvora`: libkelvora's sensors for Python, thermocouples and resistance thermometers
// alike, and the factories that make them.
#include <kelvora/kelvora.h>
#include <pybind11/pybind11.h>

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "python/arguments.h"
#include "python/bindings.h"
#include "python/docstrings.h"

namespace kelvora::python {
namespace {

using namespace pybind11::literals;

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
    m.attr("OutOfRange").attr("__doc__") = docs::outOfRange;
}

void defineFactories(py::module_& m) {
    m.def(
        "sensor",
        [](const std::string& name, py::object cvd, py::object coefficients) {
            return sensorNamed(name, cvd, coefficients, Sensor::all(), "a sensor type");
        },
        "name"_a, "cvd"_a = py::none(), py::kw_only(), "coefficients"_a = py::none(),
        docs::sensor.c_str());
    m.def(
        "thermocouple",
        [](const std::string& name) {
            return sensorNamed(name, py::none(), py::none(), sensorsWithJunction(true),
                               "a thermocouple type");
        },
        "name"_a, docs::thermocouple.c_str());
    m.def(
        "rtd",
        [](const std::string& name, py::object cvd, py::object coefficients) {
            return sensorNamed(name, cvd, coefficients, sensorsWithJunction(false),
                               "a resistance thermometer type");
        },
        "name"_a, "cvd"_a = py::none(), py::kw_only(), "coefficients"_a = py::none(),
        docs::rtd.c_str());
    m.def(
        "cvd_from_alpha",
        [](double R0, double alpha, double delta, double beta) {
            return coefficientsTuple(fromAlphaDeltaBeta(R0, alpha, delta, beta));
        },
        "R0"_a, "alpha"_a, "delta"_a, "beta"_a, docs::cvdFromAlpha.c_str());
    m.def(
        "types",
        []() {
            py::list result;
            for (std::string_view name : types()) result.append(py::str(name.data(), name.size()));
            return result;
        },
        docs::types.c_str());
}

}  // namespace
}  // namespace kelvora::python

PYBIND11_MODULE(kelvora, m) {
    using namespace kelvora::python;
    // The docstrings start with the signatures CPython reads, in place of pybind11's own,
    // which inspect.signature cannot parse.
    py::options options;
    options.disable_function_signatures();
    loadArgumentTypes();
    m.doc() = docs::module;
    m.attr("__version__") = std::string(kelvora::version());
    translateExceptions(m);
    bindLeads(m);
    bindSensor(m);
    defineFactories(m);
    bindFunctions(m);
}
