// SPDX-License-Identifier: MIT
#pragma once

#include <kelvora/errors.h>
#include <kelvora/export.h>
#include <kelvora/limits.h>
#include <kelvora/units.h>

#include <optional>
#include <span>
#include <string_view>
#include <vector>

namespace kelvora {

// One of the thermocouple types S R B K N E J T: the ITS-90 reference functions (NIST
// Monograph 175, IEC 60584-1) with any reference-junction temperature. Temperatures are in
// `unit`, EMF in mV; `junction` is the reference junction's temperature, 0 °C when not given.
class KELVORA_API Thermocouple {
public:
    static std::optional<Thermocouple> find(std::string_view letter);
    static std::vector<Thermocouple> all();  // in the window's order, S R B K N E J T

    std::string_view name() const;  // the letter

    Limits temperatureRange() const;  // °C: the range of the reference function
    // t in `unit` as °C, as this thermocouple's functions read it: within 1e-9 °C of an end of
    // the range, that end.
    double celsius(double t, Unit unit) const;
    Limits emfRange() const;          // mV: E over that range, junction at 0 °C
    Limits standardEmfRange() const;  // mV: what the standard inverse takes
    // mV: the readings `inverse` takes with the junction at `junction`, by their ends (type B's
    // exact inverse takes those above 0 mV only). Throws OutOfRange for a junction outside.
    Limits readingRange(std::optional<double> junction = {}, Inverse inverse = Inverse::Standard,
                        Unit unit = Unit::Celsius) const;

    // E(t) − E(junction) in mV.
    double emf(double t, std::optional<double> junction = {}, Unit unit = Unit::Celsius) const;
    // The temperature at which the thermocouple reads `e` mV with its junction at `junction`.
    double temperature(double e, std::optional<double> junction = {},
                       Inverse inverse = Inverse::Standard, Unit unit = Unit::Celsius) const;
    // E(junction) in mV: what a junction at that temperature takes off; 0 when not given.
    // Throws OutOfRange, naming the junction, outside the range.
    double junctionEmf(std::optional<double> junction, Unit unit = Unit::Celsius) const;
    // dE/dt at t in µV per degree of `unit`.
    double seebeck(double t, Unit unit = Unit::Celsius) const;

    // The tolerance of IEC 60584-1:2013 class `cls` ("1", "2", "3") at t: ± degrees of `unit`,
    // and the same in mV through the sensitivity.
    std::vector<std::string_view> toleranceClasses() const;
    Limits toleranceRange(std::string_view cls) const;  // °C: where class `cls` applies
    double tolerance(double t, std::string_view cls, Unit unit = Unit::Celsius) const;
    double emfTolerance(double t, std::string_view cls, Unit unit = Unit::Celsius) const;

    // The same over spans of equal length: NaN for a value out of range. The junction is
    // still checked, and throws.
    void emf(std::span<const double> t, std::span<double> out, std::optional<double> junction = {},
             Unit unit = Unit::Celsius) const;
    void temperature(std::span<const double> e, std::span<double> out,
                     std::optional<double> junction = {}, Inverse inverse = Inverse::Standard,
                     Unit unit = Unit::Celsius) const;

private:
    explicit Thermocouple(int index) : m_index(index) {}
    int m_index;  // in the catalogue
};

}  // namespace kelvora
