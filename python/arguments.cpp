// SPDX-License-Identifier: MIT
#include "python/arguments.h"

#include <cstddef>
#include <string>
#include <vector>

namespace kelvora::python {
namespace {

// Held for the life of the process: the module cannot be unloaded. numpy's are null without
// numpy, which only arrays need.
struct ArgumentTypes {
    PyObject* floating;     // numpy.floating: float16 … longdouble
    PyObject* integer;      // numpy.integer, of which timedelta64 is one
    PyObject* timedelta;    // numpy.timedelta64: a duration, no number of degrees
    PyObject* boolean;      // numpy.bool_
    PyObject* maskedArray;  // numpy.ma.MaskedArray
    PyObject* decimal;      // decimal.Decimal
    PyObject* fraction;     // fractions.Fraction
    py::object getMask;     // numpy.ma.getmaskarray
};
const ArgumentTypes* types = nullptr;

bool isInstance(PyObject* x, PyObject* type) {
    return type != nullptr && PyObject_TypeCheck(x, reinterpret_cast<PyTypeObject*>(type));
}

std::string typeName(py::handle x) { return py::str(py::type::handle_of(x).attr("__name__")); }

py::type_error refused(const std::string& what) {
    return py::type_error("expected a real number or an array of them, not " + what);
}

double asDouble(PyObject* number) {
    const double value = PyFloat_AsDouble(number);
    if (value == -1.0 && PyErr_Occurred()) throw py::error_already_set();
    return value;
}

// A number of those Given::one lists, or nothing.
std::optional<double> scalarOf(PyObject* x) {
    if (PyFloat_CheckExact(x)) return PyFloat_AS_DOUBLE(x);
    // bool is an int to Python, but True is no temperature.
    if (PyBool_Check(x)) return std::nullopt;
    if (PyFloat_Check(x) || PyLong_Check(x) || isInstance(x, types->floating) ||
        isInstance(x, types->decimal) || isInstance(x, types->fraction))
        return asDouble(x);
    if (isInstance(x, types->integer) && !isInstance(x, types->timedelta)) return asDouble(x);
    return std::nullopt;
}

// An array of Python objects, each a number: a list of Decimals. One C loop, no Python one.
Input fromObjects(const py::array& objects) {
    const py::array items = py::array::ensure(objects, py::array::c_style);
    Input values(std::vector<py::ssize_t>(items.shape(), items.shape() + items.ndim()));
    const auto* item = static_cast<PyObject* const*>(items.data());
    double* value = values.mutable_data();
    for (py::ssize_t i = 0; i < items.size(); ++i) {
        const std::optional<double> number = scalarOf(item[i]);
        if (!number) throw refused("an array holding " + typeName(item[i]));
        value[i] = *number;
    }
    return values;
}

// Whether a list or tuple holds a boolean (Python's or numpy's) at any depth, which numpy would
// make 1 or 1.0 among numbers: [True, 2.5]. One C loop over the items, as numpy's reading is.
bool holdsBoolean(PyObject* items) {
    if (!PyList_Check(items) && !PyTuple_Check(items)) return false;
    const Py_ssize_t count = PySequence_Fast_GET_SIZE(items);
    PyObject** item = PySequence_Fast_ITEMS(items);
    for (Py_ssize_t i = 0; i < count; ++i)
        if (PyBool_Check(item[i]) || isInstance(item[i], types->boolean) || holdsBoolean(item[i]))
            return true;
    return false;
}

// An ndarray the span functions read as it is (float64, C-contiguous, aligned, native order),
// taken without numpy's conversion call, which costs more than converting a short array.
bool readAsItIs(py::handle x) {
    const auto& numpy = py::detail::npy_api::get();
    constexpr int kAligned = 0x0100;  // NPY_ARRAY_ALIGNED
    return Py_TYPE(x.ptr()) == reinterpret_cast<PyTypeObject*>(numpy.PyArray_Type_) &&
           Input::check_(x) && py::detail::check_flags(x.ptr(), kAligned);
}

Given fromArray(py::handle x) {
    if (types->floating != nullptr && readAsItIs(x)) {
        Input values = py::reinterpret_borrow<Input>(x);
        if (values.ndim() == 0) return {.one = *values.data()};
        return {.each = std::move(values)};
    }
    if (types->floating == nullptr)
        throw py::import_error(
            "an array of values needs numpy (pip install 'kelvora[numpy]'); "
            "numbers convert without it");
    if (holdsBoolean(x.ptr())) throw refused("a " + typeName(x) + " holding bool");
    const py::array array = py::array::ensure(x);
    if (!array) throw refused(typeName(x));
    switch (array.dtype().kind()) {
        case 'f':
        case 'i':
        case 'u': {
            Input values = Input::ensure(array);
            if (values.ndim() == 0) return {.one = *values.data()};
            return {.each = std::move(values)};
        }
        case 'O': {
            Input values = fromObjects(array);
            if (values.ndim() == 0) throw refused(typeName(x));
            return {.each = std::move(values)};
        }
        default:
            throw refused("an array of " + std::string(py::str(array.dtype())));
    }
}

}  // namespace

void loadArgumentTypes() {
    const auto kept = [](py::object type) { return type.release().ptr(); };
    auto* loaded = new ArgumentTypes{};
    loaded->decimal = kept(py::module_::import("decimal").attr("Decimal"));
    loaded->fraction = kept(py::module_::import("fractions").attr("Fraction"));
    try {
        const py::module_ numpy = py::module_::import("numpy");
        const py::module_ masked = py::module_::import("numpy.ma");
        loaded->floating = kept(numpy.attr("floating"));
        loaded->integer = kept(numpy.attr("integer"));
        loaded->timedelta = kept(numpy.attr("timedelta64"));
        loaded->boolean = kept(numpy.attr("bool_"));
        loaded->maskedArray = kept(masked.attr("MaskedArray"));
        loaded->getMask = masked.attr("getmaskarray");
    } catch (const py::error_already_set& missing) {
        if (!missing.matches(PyExc_ImportError)) throw;
    }
    types = loaded;
}

Given givenOf(py::handle x) {
    PyObject* object = x.ptr();
    if (const std::optional<double> number = scalarOf(object)) return {.one = *number};
    if (object == Py_None || PyBool_Check(object) || PyUnicode_Check(object) ||
        PyBytes_Check(object) || PyByteArray_Check(object))
        throw refused(typeName(x));
    if (isInstance(object, types->maskedArray)) {
        // Its data read as any array is, kept an array when 0-d so that its mask holds.
        const py::object data = x.attr("data");
        Given given = fromArray(data);
        if (given.one) given = {.each = Input::ensure(data)};
        given.mask = types->getMask(x);
        return given;
    }
    return fromArray(x);
}

double numberOf(py::handle x, const char* what) {
    if (const std::optional<double> number = scalarOf(x.ptr())) return *number;
    throw py::type_error(std::string(what) + " is a real number, not " + typeName(x));
}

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

Given junctionOf(py::handle junction, py::handle reference) {
    if (!reference.is_none()) {
        if (!junction.is_none())
            throw py::type_error(
                "give the reference junction as junction= only, not also as "
                "reference=, its older name");
        junction = reference;
    }
    if (junction.is_none()) return {};
    return givenOf(junction);
}

std::string classOf(py::handle cls) {
    if (PyLong_Check(cls.ptr()) && !PyBool_Check(cls.ptr())) return py::str(cls);
    if (PyUnicode_Check(cls.ptr())) return py::str(cls);
    throw py::type_error("a tolerance class is a str or an int, not " + typeName(cls));
}

Element elementOf(py::handle element) {
    for (const Element e : {Element::WireWound, Element::Film})
        if (PyUnicode_Check(element.ptr()) && std::string(py::str(element)) == elementName(e))
            return e;
    throw py::value_error("element= takes 'wire-wound' or 'film', not " +
                          std::string(py::repr(element)));
}

}  // namespace kelvora::python
