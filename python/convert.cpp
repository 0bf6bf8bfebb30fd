// SPDX-License-Identifier: MIT
#include "python/convert.h"

#include <vector>

namespace kelvora::python {
namespace {

using namespace pybind11::literals;

// An input without a mask counts as a plain False, which logical_or stretches over the other
// input's mask, so one masked and one plain input need no case of their own.
py::object maskOrNone(const py::object& mask) {
    return mask.is_none() ? py::object(py::bool_(false)) : mask;
}

}  // namespace

py::array_t<double> emptyLike(const Input& like) {
    const auto& numpy = py::detail::npy_api::get();
    // The call takes over the reference to the dtype, hence release(). With no strides and no data
    // given numpy allocates C-ordered memory and leaves it unset, so the caller must write each
    // element.
    PyObject* made = numpy.PyArray_NewFromDescr_(
        numpy.PyArray_Type_, py::dtype::of<double>().release().ptr(), int(like.ndim()),
        const_cast<Py_intptr_t*>(like.shape()), nullptr, nullptr, 0, nullptr);
    if (made == nullptr) throw py::error_already_set();
    return py::reinterpret_steal<py::array_t<double>>(made);
}

// Peels the index off from the last axis, which varies fastest: in shape (2, 3), flat 5 gives 5 %
// 3 = 2, then 5 / 3 = 1, so "element (1, 2)". `flat` must be below the array's size.
std::string elementText(const py::array& array, std::size_t flat) {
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

// `junctions.each` must be set, as convertWith checks first.
Broadcast broadcast(const Given& values, const Given& junctions) {
    // numpy's own functions, for its rules and its message on shapes that do not fit; their
    // results are views, which Input copies into arrays of their own.
    const py::module_ numpy = py::module_::import("numpy");
    const py::object x =
        values.one ? py::object(py::float_(*values.one)) : py::object(*values.each);
    const py::tuple both = numpy.attr("broadcast_arrays")(x, *junctions.each);
    Broadcast result{Input::ensure(both[0]), Input::ensure(both[1]), py::none()};
    // A mask of shape (3,) beside values of (2, 3) still has to grow to the full shape.
    if (!values.mask.is_none() || !junctions.mask.is_none())
        result.mask = numpy.attr("broadcast_to")(
            numpy.attr("logical_or")(maskOrNone(values.mask), maskOrNone(junctions.mask)),
            both[0].attr("shape"));
    return result;
}

py::object maskedResults(py::array_t<double> out, const Mask& mask) {
    double* results = out.mutable_data();
    const bool* leftOut = mask.data();
    for (py::ssize_t i = 0; i < out.size(); ++i)
        if (leftOut[i]) results[i] = kNotConverted;
    // A copy, so that the result's mask is not the caller's.
    return py::module_::import("numpy.ma").attr("MaskedArray")(out, "mask"_a = mask.attr("copy")());
}

}  // namespace kelvora::python
