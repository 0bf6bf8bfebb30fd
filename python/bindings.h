// SPDX-License-Identifier: MIT
#pragma once

#include <kelvora/sensor.h>
#include <pybind11/pybind11.h>

#include <optional>
#include <string>
#include <vector>

namespace kelvora::python {

namespace py = pybind11;

void bindSensor(py::module_& m);     // kelvora.Sensor
void bindLeads(py::module_& m);      // kelvora.Leads
void bindFunctions(py::module_& m);  // the loop check, the diagnosis, units, evenly spaced points

// The sensor `name` among `sensors`, or of their kind with an R0 of its own ("Pt250"), with
// its standard set, the calibrated set `cvd` or the set `coefficients` (None: the standard
// one); `kind` says what they are when `name` is none of them.
Sensor sensorNamed(const std::string& name, py::handle cvd, py::handle coefficients,
                   const std::vector<Sensor>& sensors, const std::string& kind);

// leads= as the library takes it: None, or a kelvora.Leads; a TypeError for anything else.
std::optional<Leads> leadsOf(py::handle leads);

// A calibrated set as Python holds it: (R0, A, B, C).
py::tuple coefficientsTuple(const Calibration& set);

}  // namespace kelvora::python
