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

// Callendar–Van Dusen coefficients: R(t) = R0·(1 + A·t + B·t² + C·(t − 100)·t³), the C term
// below 0 °C only. R0 in Ω, A in 1/°C, B in 1/°C², C in 1/°C⁴.
struct Calibration {
    double R0;
    double A;
    double B;
    double C;
};

// A, B and C from a certificate's α (1/°C), δ (°C) and β (°C).
KELVORA_API Calibration fromAlphaDeltaBeta(double R0, double alpha, double delta, double beta);

// One of the eleven resistance-thermometer types, with its standard coefficients or a
// calibrated set. Temperatures are in `unit`, resistances in Ω.
class KELVORA_API ResistanceThermometer {
public:
    static std::optional<ResistanceThermometer> find(std::string_view caption);
    static std::vector<ResistanceThermometer> all();  // in the window's order, Pt10 … G53
    // A calibrated sensor of a type with the Callendar–Van Dusen form (the platinum types, BA1,
    // BA2). Throws CalibrationRefused, naming the coefficient, when R0 ≤ 0, or when R(t) does
    // not rise strictly or is not above 0 over the type's range; std::invalid_argument for any
    // other type.
    static ResistanceThermometer calibrated(std::string_view caption, Calibration coefficients);

    std::string_view name() const;  // the caption
    bool takesCalibration() const;  // the Callendar–Van Dusen form
    bool isCalibrated() const;
    // R0, A, B, C in use; the copper types' form has no such set.
    std::optional<Calibration> coefficients() const;

    Limits temperatureRange() const;  // °C
    // t in `unit` as °C, as this sensor's functions read it: within 1e-9 °C of an end of the
    // range, that end.
    double celsius(double t, Unit unit) const;
    Limits resistanceRange() const;  // Ω: R over that range

    double resistance(double t, Unit unit = Unit::Celsius) const;
    double temperature(double R, Inverse inverse = Inverse::Standard,
                       Unit unit = Unit::Celsius) const;
    // dR/dt at t in Ω per degree of `unit`.
    double sensitivity(double t, Unit unit = Unit::Celsius) const;

    // The tolerance of IEC 60751:2008 class `cls` ("AA", "A", "B", "C"; the platinum types'
    // wire-wound ranges) at t: ± degrees of `unit`, and the same in Ω.
    std::vector<std::string_view> toleranceClasses() const;
    Limits toleranceRange(std::string_view cls) const;  // °C: where class `cls` applies
    double tolerance(double t, std::string_view cls, Unit unit = Unit::Celsius) const;
    double resistanceTolerance(double t, std::string_view cls, Unit unit = Unit::Celsius) const;

    // Over spans of equal length: NaN for a value out of range.
    void resistance(std::span<const double> t, std::span<double> out,
                    Unit unit = Unit::Celsius) const;
    void temperature(std::span<const double> R, std::span<double> out,
                     Inverse inverse = Inverse::Standard, Unit unit = Unit::Celsius) const;

private:
    ResistanceThermometer(int index, Calibration coefficients, bool calibrated)
        : m_index(index), m_coefficients(coefficients), m_calibrated(calibrated) {}
    int m_index;  // in the catalogue
    Calibration m_coefficients;
    bool m_calibrated;
};

}  // namespace kelvora
