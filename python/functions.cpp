// SPDX-License-Identifier: MIT
// The library's functions beside the sensor: the loop-check sheet, the diagnosis of a reading,
// temperatures said in another unit, a curve's evenly spaced points.
#include <kelvora/diagnosis.h>
#include <kelvora/loop_check.h>
#include <kelvora/temperatures.h>
#include <pybind11/numpy.h>
#include <pybind11/pybind11.h>

#include <cstddef>
#include <vector>

#include "python/arguments.h"
#include "python/bindings.h"
#include "python/convert.h"
#include "python/docstrings.h"

namespace kelvora::python {
namespace {

using namespace pybind11::literals;

// Each binding here follows one path: Python arguments become library values, one library function
// does the work, and its result goes back as a list of rows, a tuple or a numpy array. The two
// sheets share a shape: a namedtuple type is created while the module is being set up, published
// on the module and captured by the lambda that fills its rows. Units are handed to the library
// beside the numbers, so nothing is converted on the way in. bindFunctions is the entry point and
// reaches the diagnosis through bindDiagnosis.
Limits rangeOf(py::handle range) {
    const std::string wanted = "a range is (low, high)";
    // A str is a sequence to Python too, so "ab" would get past the length check as two ends; it
    // is turned away by name.
    if (!PySequence_Check(range.ptr()) || PyUnicode_Check(range.ptr()))
        throw py::type_error(wanted);
    const auto ends = py::reinterpret_borrow<py::sequence>(range);
    // A wrong kind of object is a TypeError, a wrong length a ValueError: (0, 50, 100) gives "a
    // range is (low, high), not 3".
    if (ends.size() != 2) throw py::value_error(wanted + ", not " + std::to_string(ends.size()));
    // Braces evaluate left to right, so a bad low end is reported first. The order of the ends is
    // not checked here: (100, 0) goes on as it stands.
    return {numberOf(ends[0], "a range's end"), numberOf(ends[1], "a range's end")};
}

// A single number is taken as a list of one point. Past that test `each` is dereferenced
// unchecked, so givenOf must have filled one of the two.
std::vector<double> pointsOf(py::handle points) {
    const Given given = givenOf(points);
    if (given.one) return {*given.one};
    // Nested input such as [[0, 50], [50, 100]] has two dimensions and is refused rather than
    // flattened.
    if (given.each->ndim() != 1) throw py::value_error("the check points are one list of %");
    const Values values = valuesIn(*given.each);
    return {values.begin(), values.end()};
}

// The test is for presence, not for the number: 0.0 stays 0.0 and an empty optional becomes None.
py::object optionalNumber(const std::optional<double>& value) {
    return value ? py::object(py::float_(*value)) : py::none();
}

std::optional<double> optionalNumberOf(py::handle x, const char* what) {
    if (x.is_none()) return std::nullopt;
    return numberOf(x, what);
}

void bindDiagnosis(py::module_& m) {
    // The field names stand in the order in which the lambda below passes its values; change both
    // together. Giving "kelvora" as the module and setting the attribute under the same name lets
    // pickle find the type.
    const py::object row =
        py::module_::import("collections")
            .attr("namedtuple")("DiagnosisRow",
                                py::make_tuple("mistake", "sensor", "wire", "explanation",
                                               "temperature", "plausible"),
                                "module"_a = "kelvora");
    row.attr("__doc__") = docs::diagnosisRow;
    m.attr("DiagnosisRow") = row;
    m.def(
        "diagnose",
        [row](const Sensor& sensor, py::object reading, py::object junction, py::object cable,
              py::object leads, py::object expect, py::object unit) {
            const Given given = junctionOf(junction, py::none());
            // junctionOf also accepts arrays, for the conversions; a diagnosis is about one
            // reading, so an array is refused.
            if (given.each) throw py::type_error("diagnose takes one junction temperature");
            // The initialisers run in this order, so the first bad argument among them is the one
            // reported, and all of them before `reading`, which is parsed in the loop below.
            const DiagnosisInput input{
                .junction = given.one,
                .cable = optionalNumberOf(cable, "the cable's temperature"),
                .leads = optionalNumberOf(leads, "the leads' resistance"),
                .expect = expect.is_none() ? std::nullopt : std::optional(rangeOf(expect)),
                .unit = unitOf(unit)};
            py::list rows;
            for (const DiagnosisRow& r : diagnose(sensor, numberOf(reading, "the reading"), input))
                rows.append(row(r.mistake, r.sensor,
                                r.wire.empty() ? py::object(py::none()) : py::str(r.wire),
                                r.explanation, optionalNumber(r.temperature), r.plausible));
            return rows;
        },
        "sensor"_a, "reading"_a, py::kw_only(), "junction"_a = py::none(), "cable"_a = py::none(),
        "leads"_a = py::none(), "expect"_a = py::none(), "unit"_a = "C", docs::diagnose.c_str());
}

}  // namespace

void bindFunctions(py::module_& m) {
    // As with DiagnosisRow, the order of the names must match the positional call that builds each
    // row.
    const py::object row = py::module_::import("collections")
                               .attr("namedtuple")("LoopCheckRow",
                                                   py::make_tuple("percent", "temperature",
                                                                  "signal", "source", "output"),
                                                   "module"_a = "kelvora");
    row.attr("__doc__") = docs::loopCheckRow;
    m.attr("LoopCheckRow") = row;
    m.def(
        "loop_check",
        [row](const Sensor& sensor, double low, double high, double outputLow, double outputHigh,
              py::object points, py::object junction, py::object unit) {
            const Given given = junctionOf(junction, py::none());
            if (given.each) throw py::type_error("loop_check takes one junction temperature");
            // `points` is parsed before `unit`, in field order. An omitted junction leaves
            // `junction` empty instead of putting a number in its place.
            const LoopCheckRequest request{.low = low,
                                           .high = high,
                                           .outputLow = outputLow,
                                           .outputHigh = outputHigh,
                                           .points = pointsOf(points),
                                           .junction = given.one,
                                           .unit = unitOf(unit)};
            py::list rows;
            for (const LoopCheckRow& r : loopCheck(sensor, request))
                rows.append(
                    row(r.percent, r.temperature, r.signal, optionalNumber(r.source), r.output));
            return rows;
        },
        "sensor"_a, "low"_a = 0.0, "high"_a = 100.0, py::kw_only(), "output_low"_a = 4.0,
        "output_high"_a = 20.0, "points"_a = py::make_tuple(0.0, 25.0, 50.0, 75.0, 100.0),
        "junction"_a = py::none(), "unit"_a = "C", docs::loopCheck.c_str());
    bindDiagnosis(m);
    m.def(
        "convert_temperature",
        [](py::object t, py::object fromUnit, py::object toUnit) {
            // Both units are resolved before any temperature is looked at, so a bad unit is
            // refused even for an empty array.
            const Unit from = unitOf(fromUnit);
            const Unit to = unitOf(toUnit);
            const auto scalar = [&](double v) { return convertTemperature(v, from, to); };
            // This function has no errors= argument, hence the fixed Errors::Default. The same
            // lambda is passed bare and through eachOf, so both forms share one formula.
            return convert(t, Errors::Default, scalar, eachOf(scalar));
        },
        "t"_a, "from_unit"_a, "to_unit"_a, docs::convertTemperature.c_str());
    m.def(
        "convert_range",
        [](py::object range, py::object fromUnit, py::object toUnit) {
            // C++ leaves the order of these argument evaluations open, so with several bad
            // arguments it is not fixed which is reported.
            const Limits converted =
                convertTemperatures(rangeOf(range), unitOf(fromUnit), unitOf(toUnit));
            return py::make_tuple(converted.low, converted.high);
        },
        "range"_a, "from_unit"_a, "to_unit"_a, docs::convertRange.c_str());
    m.def(
        "evenly_spaced",
        [](py::object range, std::size_t count) {
            const std::vector<double> points = evenlySpaced(rangeOf(range), count);
            // Sized from the points returned, not from `count`, so the copy below cannot overrun
            // the array.
            py::array_t<double> out(py::ssize_t(points.size()));
            std::copy(points.begin(), points.end(), out.mutable_data());
            return out;
        },
        "range"_a, "count"_a, docs::evenlySpaced.c_str());
}

}  // namespace kelvora::python
