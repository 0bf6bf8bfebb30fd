// SPDX-License-Identifier: MIT
#pragma once

#include <kelvora/units.h>
#include <pybind11/numpy.h>
#include <pybind11/pybind11.h>

#include <optional>
#include <string>

// The module's keyword arguments as the library takes them. Each is read on every call, so
// the common case (the default object, a one-letter unit) costs a type check and a compare.
namespace kelvora::python {

namespace py = pybind11;

// What the library's span functions read: C-contiguous float64, converted from any array-like.
using Input = py::array_t<double, py::array::c_style | py::array::forcecast>;

// What a conversion does with a value out of range.
enum class Errors {
    Default,  // a scalar raises, an array gets NaN there
    Nan,      // NaN, for a scalar too
    Raise,    // ValueError, for an array too: the first such element's
};

// The reference junction: not given, one temperature for every value, or an array of them,
// one a value, broadcast against the values.
struct Junction {
    std::optional<double> one = std::nullopt;
    std::optional<Input> each = std::nullopt;
};

Unit unitOf(py::handle unit);        // "C", "F" or "K"; ValueError for anything else
Errors errorsOf(py::handle errors);  // None, "nan" or "raise"
// junction=, or reference=, its older name, kept for the scripts that use it; a TypeError when
// both are given. One number is a Python number, a numpy scalar or a 0-d array; an array of one
// dimension or more is a junction per value.
Junction junctionOf(py::handle junction, py::handle reference);
std::string classOf(py::handle cls);  // a tolerance class: "1", 1, "A"

// `x` as the library's span functions read it; a TypeError for what is no number, such as
// None and text, which numpy would read as NaN and as a number.
Input valuesOf(py::handle x);

}  // namespace kelvora::python
