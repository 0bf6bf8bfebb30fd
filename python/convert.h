// SPDX-License-Identifier: MIT
#pragma once

#include <kelvora/errors.h>
#include <kelvora/limits.h>
#include <pybind11/numpy.h>
#include <pybind11/pybind11.h>

#include <cmath>
#include <cstddef>
#include <limits>
#include <span>
#include <string>
#include <vector>

#include "python/arguments.h"

// One entry point per conversion for scalars and arrays alike: a Python float or int goes
// straight to the library's scalar function, anything else becomes a C-contiguous float64
// array that the library's span function fills, with the GIL released.
namespace kelvora::python {

using Values = std::span<const double>;
using Results = std::span<double>;
using Input = py::array_t<double, py::array::c_style | py::array::forcecast>;

inline constexpr double kNotConverted = std::numeric_limits<double>::quiet_NaN();

// "element 3", "element (1, 2)": where the flat index `flat` lies in `array`.
inline std::string elementText(const Input& array, std::size_t flat) {
    const auto ndim = std::size_t(array.ndim());
    if (ndim == 0) return "the value";
    std::vector<std::size_t> index(ndim);
    for (std::size_t d = ndim; d-- > 0;) {
        const auto extent = std::size_t(array.shape(py::ssize_t(d)));
        index[d] = flat % extent;
        flat /= extent;
    }
    if (ndim == 1) return "element " + std::to_string(index[0]);
    std::string text = "element (";
    for (std::size_t d = 0; d < ndim; ++d) text += (d ? ", " : "") + std::to_string(index[d]);
    return text + ")";
}

inline py::type_error notNumbers(py::handle x) {
    return py::type_error("expected a number or an array of numbers, not " +
                          std::string(py::str(py::type::handle_of(x).attr("__name__"))));
}

// The library's refusal of the first value its span function left NaN, named by its place.
template <class Scalar>
void raiseFirstRefused(const Input& array, Values values, Results results, const Scalar& scalar) {
    for (std::size_t i = 0; i < results.size(); ++i) {
        if (!std::isnan(results[i])) continue;
        try {
            scalar(values[i]);
        } catch (const OutOfRange& refused) {
            throw OutOfRange(elementText(array, i) + ": " + refused.what());
        }
        throw py::value_error(elementText(array, i) + " has no value");
    }
}

// `scalar(x)` for a Python number, `span` over any other x, as `errors` says.
template <class Scalar, class Span>
py::object convert(py::handle x, Errors errors, const Scalar& scalar, const Span& span) {
    PyObject* number = x.ptr();
    if (PyFloat_Check(number) || PyLong_Check(number)) {
        const double value =
            PyFloat_CheckExact(number) ? PyFloat_AS_DOUBLE(number) : PyFloat_AsDouble(number);
        if (value == -1.0 && PyErr_Occurred()) throw py::error_already_set();
        double result;
        if (errors == Errors::Nan)
            span(Values(&value, 1), Results(&result, 1));
        else
            result = scalar(value);
        return py::reinterpret_steal<py::object>(PyFloat_FromDouble(result));
    }
    // numpy would read None as NaN and "100" as 100.
    if (x.is_none() || PyUnicode_Check(number) || PyBytes_Check(number)) throw notNumbers(x);
    Input array = Input::ensure(x);
    if (!array) throw notNumbers(x);
    py::array_t<double> out(std::vector<py::ssize_t>(array.shape(), array.shape() + array.ndim()));
    const Values values(array.data(), std::size_t(array.size()));
    const Results results(out.mutable_data(), std::size_t(out.size()));
    {
        py::gil_scoped_release released;
        span(values, results);
    }
    if (errors == Errors::Raise) raiseFirstRefused(array, values, results, scalar);
    return out;
}

// A span function from a scalar one that the library has no span form of: NaN where `inRange`
// says no, and where the scalar function refuses all the same (a tolerance class's range).
template <class Scalar, class InRange>
auto eachOf(const Scalar& scalar, const InRange& inRange) {
    return [scalar, inRange](Values values, Results results) {
        for (std::size_t i = 0; i < values.size(); ++i) {
            if (!inRange(values[i])) {
                results[i] = kNotConverted;
                continue;
            }
            try {
                results[i] = scalar(values[i]);
            } catch (const OutOfRange&) {
                results[i] = kNotConverted;
            }
        }
    };
}

// Whether t in `unit` lies in the sensor's range, as the library's scalar functions decide it.
template <class Sensor>
auto temperatureWithin(const Sensor& sensor, Unit unit) {
    return [sensor, unit](double t) {
        return sensor.temperatureRange().contains(sensor.celsius(t, unit));
    };
}

inline constexpr auto kEveryValue = [](double) { return true; };

}  // namespace kelvora::python
