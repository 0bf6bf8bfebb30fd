// SPDX-License-Identifier: MIT
#pragma once

#include <kelvora/units.h>
#include <pybind11/pybind11.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The module's keyword arguments as the library takes them. Each is read on every call, so
// the common case (the default object, a one-letter unit) costs a type check and a compare.
namespace kelvora::python {

namespace py = pybind11;

// What a conversion does with a value out of range.
enum class Errors {
    Default,  // a scalar raises, an array gets NaN there
    Nan,      // NaN, for a scalar too
    Raise,    // ValueError, for an array too: the first such element's
};

Unit unitOf(py::handle unit);        // "C", "F" or "K"; ValueError for anything else
Errors errorsOf(py::handle errors);  // None, "nan" or "raise"
std::optional<double> junctionOf(py::handle reference);  // None or a number
std::string classOf(py::handle cls);                     // a tolerance class: "1", 1, "A"

}  // namespace kelvora::python
