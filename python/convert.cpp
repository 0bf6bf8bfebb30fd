// SPDX-License-Identifier: MIT
#include "python/convert.h"

#include <vector>

namespace kelvora::python {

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

Broadcast broadcast(py::handle x, const Input& junctions) {
    // numpy's own function, for its rules and its message on shapes that do not fit; its
    // results are views, which Input copies into arrays of their own.
    const py::tuple both =
        py::module_::import("numpy").attr("broadcast_arrays")(valuesOf(x), junctions);
    return {Input::ensure(both[0]), Input::ensure(both[1])};
}

}  // namespace kelvora::python
