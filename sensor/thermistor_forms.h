// SPDX-License-Identifier: MIT
#pragma once

#include <kelvora/errors.h>
#include <kelvora/limits.h>

#include <optional>
#include <span>

namespace kelvora::sensor {

inline constexpr double kZeroCelsius = 273.15;  // K

// A thermistor's two directions in kelvin and Ω, each exact, and why a set of its form cannot
// stand for one over its range (°C): R(T) must fall strictly and stay a finite number of Ω.

// 1/T = A + B·ln R + C·(ln R)³. Its forward direction solves that cubic in ln R.
struct SteinhartHart {
    double A, B, C;

    explicit SteinhartHart(std::span<const double> v) : A(v[0]), B(v[1]), C(v[2]) {}
    double logResistance(double kelvin) const;
    double kelvinAt(double R) const;
    double slope(double kelvin) const;  // dR/dT, Ω/K
    static std::optional<CalibrationRefused> problem(std::span<const double> values);
};

// R = R0·exp(β·(1/T − 1/T0)).
struct BetaForm {
    double R0, beta, T0;

    explicit BetaForm(std::span<const double> v);
    double logResistance(double kelvin) const;
    double kelvinAt(double R) const;
    double slope(double kelvin) const;
    static std::optional<CalibrationRefused> problem(std::span<const double> values);
};

}  // namespace kelvora::sensor
