// SPDX-License-Identifier: MIT
#include "python/arguments.h"

#include <string>

namespace kelvora::python {
namespace {

std::string typeName(py::handle x) { return py::str(py::type::handle_of(x).attr("__name__")); }

}  // namespace

Unit unitOf(py::handle unit) {
    PyObject* text = unit.ptr();
    if (PyUnicode_Check(text) && PyUnicode_GET_LENGTH(text) == 1) {
        const Py_UCS4 letter = PyUnicode_READ_CHAR(text, 0);
        if (letter < 128) {
            const char ascii = char(letter);
            if (const std::optional<Unit> found = findUnit(std::string_view(&ascii, 1)))
                return *found;
        }
    }
    throw py::value_error("unknown unit " + std::string(py::repr(unit)) +
                          "; the units are 'C', 'F' and 'K'");
}

Errors errorsOf(py::handle errors) {
    if (errors.is_none()) return Errors::Default;
    if (PyUnicode_Check(errors.ptr())) {
        const std::string text = py::str(errors);
        if (text == "nan") return Errors::Nan;
        if (text == "raise") return Errors::Raise;
    }
    throw py::value_error("errors= takes 'nan' or 'raise', not " + std::string(py::repr(errors)));
}

Junction junctionOf(py::handle junction, py::handle reference) {
    if (!reference.is_none()) {
        if (!junction.is_none())
            throw py::type_error(
                "give the reference junction as junction= only, not also as "
                "reference=, its older name");
        junction = reference;
    }
    if (junction.is_none()) return {};
    PyObject* number = junction.ptr();
    if (PyFloat_Check(number) || PyLong_Check(number)) {
        const double value = PyFloat_AsDouble(number);
        if (value == -1.0 && PyErr_Occurred()) throw py::error_already_set();
        return {.one = value};
    }
    Input temperatures = valuesOf(junction);
    if (temperatures.ndim() == 0) return {.one = *temperatures.data()};
    return {.each = std::move(temperatures)};
}

std::string classOf(py::handle cls) {
    // bool is an int to Python, but True is no class.
    if (PyLong_Check(cls.ptr()) && !PyBool_Check(cls.ptr())) return py::str(cls);
    if (PyUnicode_Check(cls.ptr())) return py::str(cls);
    throw py::type_error("a tolerance class is a str or an int, not " + typeName(cls));
}

Input valuesOf(py::handle x) {
    const auto refused = [&] {
        return py::type_error("expected a number or an array of numbers, not " + typeName(x));
    };
    if (x.is_none() || PyUnicode_Check(x.ptr()) || PyBytes_Check(x.ptr())) throw refused();
    Input values = Input::ensure(x);
    if (!values) throw refused();
    return values;
}

}  // namespace kelvora::python
