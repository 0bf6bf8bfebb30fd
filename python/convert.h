// SPDX-License-Identifier: MIT
#pragma once

#include <kelvora/errors.h>
#include <kelvora/sensor.h>
#include <pybind11/numpy.h>
#include <pybind11/pybind11.h>

#include <cmath>
#include <cstddef>
#include <limits>
#include <span>
#include <string>
#include <vector>

#include "python/arguments.h"

// One entry point per conversion for scalars and arrays alike: a number goes straight to the
// library's scalar function, an array to its span function as C-contiguous float64, with the
// GIL released.
namespace kelvora::python {

using Values = std::span<const double>;
using Results = std::span<double>;
// A masked array's mask as the results' places read it: true where left out.
using Mask = py::array_t<bool, py::array::c_style | py::array::forcecast>;

inline constexpr double kNotConverted = std::numeric_limits<double>::quiet_NaN();

// "element 3", "element (1, 2)": where the flat index `flat` lies in `array`.
std::string elementText(const py::array& array, std::size_t flat);

// The values and a junction per value as two arrays of their broadcast shape, numpy's rules,
// and where either is masked (None when neither is a masked array).
struct Broadcast {
    Input values;
    Input junctions;
    py::object mask;
};
Broadcast broadcast(const Given& values, const Given& junctions);

// The results with NaN where `mask` leaves them out, as a masked array with a mask of its own.
py::object maskedResults(py::array_t<double> out, const Mask& mask);

// The library's refusal of the first value its span function left NaN that `masked` (if any)
// does not leave out, named by its place in `out`: `scalarAt(i)` is the scalar function's call
// for element i.
template <class ScalarAt>
void raiseFirstRefused(const py::array& out, Results results, const bool* masked,
                       const ScalarAt& scalarAt) {
    for (std::size_t i = 0; i < results.size(); ++i) {
        if (!std::isnan(results[i]) || (masked && masked[i])) continue;
        try {
            scalarAt(i);
        } catch (const OutOfRange& refused) {
            throw OutOfRange(elementText(out, i) + ": " + refused.what(), refused.quantity(),
                             refused.value(), refused.range(), refused.unit(),
                             refused.lowEndTaken());
        }
        throw py::value_error(elementText(out, i) + " has no value");
    }
}

// A new C-contiguous float64 array of `like`'s shape, its memory numpy's only: no shape copied
// on the way.
py::array_t<double> emptyLike(const Input& like);

// The GIL let go for the scope, by the interpreter's own calls, which cost less than pybind11's
// guard with its look-ups.
class GilReleased {
public:
    GilReleased() : m_state(PyEval_SaveThread()) {}
    ~GilReleased() { PyEval_RestoreThread(m_state); }
    GilReleased(const GilReleased&) = delete;
    GilReleased& operator=(const GilReleased&) = delete;

private:
    PyThreadState* m_state;
};

inline Values valuesIn(const Input& array) { return {array.data(), std::size_t(array.size())}; }

// An array of `like`'s shape that `fill(results)` fills with the GIL released, masked as
// `mask` says (None: not masked); with errors="raise", the refusal of its first NaN, for which
// `scalarAt(i)` calls the scalar function on element i.
template <class Fill, class ScalarAt>
py::object filled(const Input& like, const py::object& mask, Errors errors, const Fill& fill,
                  const ScalarAt& scalarAt) {
    py::array_t<double> out = emptyLike(like);
    const Results results(out.mutable_data(), std::size_t(out.size()));
    {
        const GilReleased released;
        fill(results);
    }
    if (mask.is_none()) {
        if (errors == Errors::Raise) raiseFirstRefused(out, results, nullptr, scalarAt);
        return out;
    }
    const Mask leftOut = Mask::ensure(mask);
    if (errors == Errors::Raise) raiseFirstRefused(out, results, leftOut.data(), scalarAt);
    return maskedResults(out, leftOut);
}

// `scalar(x)` for a number, `span` over an array, as `errors` says.
template <class Scalar, class Span>
py::object convert(const Given& x, Errors errors, const Scalar& scalar, const Span& span) {
    if (x.one) {
        double result;
        if (errors == Errors::Nan)
            span(Values(&*x.one, 1), Results(&result, 1));
        else
            result = scalar(*x.one);
        return py::reinterpret_steal<py::object>(PyFloat_FromDouble(result));
    }
    const Values values = valuesIn(*x.each);
    return filled(
        *x.each, x.mask, errors, [&](Results results) { span(values, results); },
        [&](std::size_t i) { scalar(values[i]); });
}

template <class Scalar, class Span>
py::object convert(py::handle x, Errors errors, const Scalar& scalar, const Span& span) {
    return convert(givenOf(x), errors, scalar, span);
}

// A conversion that reads the reference junction, signal or temperature: `function` is the
// sensor's, called as the library's scalar function, its span function with the junction in
// the options, and its span function with a junction per value. One junction refuses its
// value by raising, whatever `errors` says; a junction per value is one of the values.
template <class Function>
py::object convertWith(py::handle x, const Given& junction, Errors errors, Options options,
                       const Function& function) {
    if (!junction.each) {
        options.junction = junction.one;
        return convert(
            x, errors, [&](double v) { return function(v, options); },
            [&](Values v, Results r) { function(v, r, options); });
    }
    const Broadcast both = broadcast(givenOf(x), junction);
    const Values values = valuesIn(both.values);
    const Values junctions = valuesIn(both.junctions);
    return filled(
        both.values, both.mask, errors,
        [&](Results results) { function(values, junctions, results, options); },
        [&](std::size_t i) {
            Options own = options;
            own.junction = junctions[i];
            function(values[i], own);
        });
}

// A span function from a scalar one that the library has no span form of: NaN where the
// scalar function refuses the value.
template <class Scalar>
auto eachOf(const Scalar& scalar) {
    return [scalar](Values values, Results results) {
        for (std::size_t i = 0; i < values.size(); ++i) {
            try {
                results[i] = scalar(values[i]);
            } catch (const OutOfRange&) {
                results[i] = kNotConverted;
            }
        }
    };
}

}  // namespace kelvora::python
