// SPDX-License-Identifier: MIT
#pragma once

#include <kelvora/element.h>
#include <kelvora/units.h>
#include <pybind11/numpy.h>
#include <pybind11/pybind11.h>

#include <optional>
#include <string>

// The module's arguments as the library takes them. Each is read on every call, so the common
// case (a Python float, a one-letter unit) costs a type check and a compare.
namespace kelvora::python {

namespace py = pybind11;

// What the library's span functions read: C-contiguous float64.
using Input = py::array_t<double, py::array::c_style | py::array::forcecast>;

// What a conversion does with a value out of range.
enum class Errors {
    Default,  // a scalar raises, an array gets NaN there
    Nan,      // NaN, for a scalar too
    Raise,    // ValueError, for an array too: the first such element's
};

// A value, or a reference junction, as the conversions read it: nothing (None), one number, or
// an array of them with a masked array's mask.
struct Given {
    // A number: a Python float or int, any real numpy scalar, a 0-d array, a Decimal, a Fraction.
    std::optional<double> one = std::nullopt;
    std::optional<Input> each = std::nullopt;  // an array of one dimension or more
    py::object mask = py::none();              // a masked array's, of each's shape
};

// Looks up the types told apart below, once, as the module is imported: never during a call,
// where an import could let another thread in.
void loadArgumentTypes();

// `x` as a number or an array of real numbers; a TypeError for anything else: None, booleans,
// text, bytes, complex numbers, dates and durations, and arrays of them, which numpy would read
// as numbers.
Given givenOf(py::handle x);
// The one number `x` must be; `what` names it in the TypeError.
double numberOf(py::handle x, const char* what);

Unit unitOf(py::handle unit);        // "C", "F" or "K"; ValueError for anything else
Errors errorsOf(py::handle errors);  // None, "nan" or "raise"
// junction=, or reference=, its older name, kept for the scripts that use it; a TypeError when
// both are given. An array of one dimension or more is a junction per value.
Given junctionOf(py::handle junction, py::handle reference);
std::string classOf(py::handle cls);    // a tolerance class: "1", 1, "A"
Element elementOf(py::handle element);  // "wire-wound" or "film"; ValueError for anything else

}  // namespace kelvora::python
