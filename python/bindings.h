// SPDX-License-Identifier: MIT
#pragma once

#include <kelvora/sensor.h>
#include <pybind11/pybind11.h>

namespace kelvora::python {

namespace py = pybind11;

void bindSensor(py::module_& m);  // kelvora.Sensor

// A calibrated set as Python holds it: (R0, A, B, C).
py::tuple coefficientsTuple(const Calibration& set);

}  // namespace kelvora::python
