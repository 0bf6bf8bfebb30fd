// SPDX-License-Identifier: MIT
// kelvora.Leads: the library's Leads, made from the wiring and a lead's resistance or its
// length of cable, for the conversions' leads= to take.
#include <kelvora/leads.h>
#include <pybind11/pybind11.h>

#include <optional>
#include <string>

#include "python/arguments.h"
#include "python/bindings.h"
#include "python/docstrings.h"

namespace kelvora::python {
namespace {

using namespace pybind11::literals;

// Leads are checked once, when they are made, and read-only afterwards. The constructor turns
// wires= into a Wiring, works out the ohms of a single wire from either way of giving them, and
// runs addedResistance so that the library can refuse the result. leadsOf is the way back: the
// sensor conversions use it to turn their leads= argument into an optional Leads.
Wiring wiringOf(int wires) {
    if (wires == 2) return Wiring::TwoWire;
    if (wires == 3) return Wiring::ThreeWire;
    if (wires == 4) return Wiring::FourWire;
    throw py::value_error("wires= takes 2, 3 or 4, not " + std::to_string(wires));
}

// Ω per wire: `ohms`, or `length` m of cable at `ohmPerM` Ω/m; not both ways.
double perWireOf(py::handle ohms, py::handle length, py::handle ohmPerM) {
    // Either of the two is enough to choose this way, so length= alone reaches the check for a
    // missing partner instead of being ignored.
    const bool byLength = !length.is_none() || !ohmPerM.is_none();
    // With nothing given at all the leads count as 0 Ω.
    if (!byLength) return ohms.is_none() ? 0 : numberOf(ohms, "the lead resistance");
    // The test is against None, so even ohms=0.0 beside length= is refused.
    if (!ohms.is_none())
        throw py::type_error(
            "give the lead resistance as ohms= or as length= and ohm_per_m=, "
            "not both");
    if (length.is_none() || ohmPerM.is_none())
        throw py::type_error("length= and ohm_per_m= are given together");
    return leadResistance(numberOf(length, "the lead length"),
                          numberOf(ohmPerM, "the cable's resistance per metre"));
}

}  // namespace

// None means no leads and gives an empty optional. A bare number is refused, since it would not
// say how many wires there are; the message names the type that was passed.
std::optional<Leads> leadsOf(py::handle leads) {
    if (leads.is_none()) return std::nullopt;
    if (!py::isinstance<Leads>(leads))
        throw py::type_error("leads= takes a kelvora.Leads, not " +
                             std::string(py::str(py::type::handle_of(leads).attr("__name__"))));
    // Cast by value, so the result is a copy that does not depend on the Python object's lifetime.
    return leads.cast<Leads>();
}

void bindLeads(py::module_& m) {
    py::class_<Leads>(m, "Leads", docs::leadsClass.c_str())
        .def(py::init([](int wires, py::object ohms, py::object length, py::object ohmPerM,
                         py::object mismatch) {
                 // Evaluated left to right: a wrong wire count is reported before a bad
                 // resistance, and that before a bad mismatch.
                 Leads leads{wiringOf(wires), perWireOf(ohms, length, ohmPerM),
                             numberOf(mismatch, "the leads' mismatch")};
                 addedResistance(leads);  // refused now rather than at the first conversion
                 return leads;
             }),
             "wires"_a, "ohms"_a = py::none(), py::kw_only(), "length"_a = py::none(),
             "ohm_per_m"_a = py::none(), "mismatch"_a = 0.0, docs::leadsInit.c_str())
        .def_property_readonly(
            "wires", [](const Leads& leads) { return int(leads.wiring); },
            "How many wires join the sensor to the instrument: 2, 3 or 4.")
        .def_property_readonly(
            "ohms", [](const Leads& leads) { return leads.perWire; }, "Ω of each lead.")
        .def_property_readonly(
            "mismatch", [](const Leads& leads) { return leads.mismatch; },
            "Ω by which the measuring side's lead is higher than the compensating one, on 3 "
            "wires.")
        .def_property_readonly(
            "added", [](const Leads& leads) { return addedResistance(leads); },
            "Ω the leads add to the reading: both leads on 2 wires, the mismatch on 3, 0 on 4.")
        .def("__repr__", [](const Leads& leads) {
            // The text is itself a constructor call, such as kelvora.Leads(3, 0.5, mismatch=0.0).
            // Leads made from length= show the resulting ohms, as the length is not kept. The cast
            // relies on the enumerators having the values 2, 3 and 4.
            return py::str("kelvora.Leads({}, {!r}, mismatch={!r})")
                .format(int(leads.wiring), leads.perWire, leads.mismatch);
        });
}

}  // namespace kelvora::python
