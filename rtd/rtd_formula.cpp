// SPDX-License-Identifier: MIT
#include "rtd/rtd_formula.h"

#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <optional>

namespace kelvora::rtd {
namespace {

// A negative base is a failure here, not a negative cube root: pow gives NaN for it.
double cubeRoot(double x) { return std::pow(x, 1.0 / 3); }

bool allFinite(std::initializer_list<double> values) {
    for (double v : values)
        if (!std::isfinite(v)) return false;
    return true;
}

// The powers of a set's own coefficients, the same for every resistance. pow is the costliest
// step of a conversion, so they are kept from the last set asked for (on each thread), the set
// told apart by its bits.
struct CoefficientPowers {
    std::array<std::uint64_t, 3> set;  // A, B, C
    double squareOfA;
    double b2, b3, c2;  // ferrari's b = B/C and c = A/C squared, b cubed
};

const CoefficientPowers& powersOf(const RtdCoefficients& k) {
    const std::array<std::uint64_t, 3> set{std::bit_cast<std::uint64_t>(k.A),
                                           std::bit_cast<std::uint64_t>(k.B),
                                           std::bit_cast<std::uint64_t>(k.C)};
    thread_local CoefficientPowers kept{};
    thread_local bool any = false;
    if (!any || kept.set != set) {
        const double b = k.B / k.C, c = k.A / k.C;
        kept = {set, std::pow(k.A, 2), std::pow(b, 2), std::pow(b, 3), std::pow(c, 2)};
        any = true;
    }
    return kept;
}

// NaN marks a failed step; every intermediate is checked, so no failure hides behind a
// later division by infinity.
constexpr double kFailed = NAN;

// The platinum form above 0 °C, R0·(1 + A·t + B·t²) = R, by the root nearer to 0 °C (B < 0).
// Its square root fails above about 7.61·R0 (platinum) or 7.73·R0 (BA).
double quadratic(const RtdCoefficients& k, double R) {
    const double R0 = k.R0, A = k.A, B = k.B;
    const double radicand = powersOf(k).squareOfA + (4 * B) * (R / R0 - 1);
    const double t = (std::sqrt(radicand) - A) / (2 * B);
    return allFinite({radicand, t}) ? t : kFailed;
}

// The platinum form below 0 °C as the monic quartic t⁴ + a·t³ + b·t² + c·t + d = 0, by
// Ferrari's method: the real root y of the resolvent cubic (Cardano), the split into
// (t² + e·t + f)(t² + e'·t + f'), and the first factor's root with the minus sign, which is
// the physical one for 0 < R ≤ R0.
double ferrari(const RtdCoefficients& k, double R) {
    const double R0 = k.R0, A = k.A, B = k.B, C = k.C;
    const int a = -100;
    const double b = B / C;
    const double c = A / C;
    const double d = (R0 - R) / (C * R0);
    const CoefficientPowers& powers = powersOf(k);
    const double P = (-powers.b2 / 3 + a * c) - 4 * d;
    const double Q = -2 * powers.b3 / 27 - (4 * b * d - a * b * c) / 3 - std::pow(a, 2) * d +
                     4 * b * d - powers.c2;
    const double D = std::pow(Q / 2, 2) + std::pow(P / 3, 3);
    const double y = cubeRoot(-Q / 2 + std::sqrt(D)) - cubeRoot(Q / 2 + std::sqrt(D)) + b / 3;
    const double e = a / 2.0 - std::sqrt(std::pow(a, 2) / 4 - b + y);
    const double f = y / 2 - std::sqrt(std::pow(y, 2) / 4 - d);
    const double t = (-e - std::sqrt(std::pow(e, 2) - 4 * f)) / 2;
    return allFinite({b, c, d, P, Q, D, y, e, f, t}) ? t : kFailed;
}

// The copper coefficients taken as a plain power series, C·t³ + B·t² + A·t + 1 = R/R0, as the
// monic cubic t³ + a·t² + b·t + c = 0 by Cardano's formula. This is not the copper form GetR
// evaluates: the result is a starting value, up to about 0.32 °C off, that the panel refines.
double cardano(const RtdCoefficients& k, double R) {
    const double R0 = k.R0, A = k.A, B = k.B, C = k.C;
    const double a = B / C;
    const double b = A / C;
    const double c = (R0 - R) / (C * R0);
    const double p = -std::pow(a, 2) / 3 + b;
    const double q = 2 * std::pow(a, 3) / 27 - a * b / 3 + c;
    const double D = std::pow(q / 2, 2) + std::pow(p / 3, 3);
    const double u = cubeRoot(-q / 2 + std::sqrt(D));
    const double v = cubeRoot(q / 2 + std::sqrt(D));
    const double t = u - v - a / 3;
    return allFinite({a, b, c, p, q, D, u, v, t}) ? t : kFailed;
}

}  // namespace

CvdTerms cvdResistanceTerms(const RtdCoefficients& c, double t) {
    const std::optional<double> below =
        t < 0 ? std::optional((t * t * t) * ((t - 100) * c.C)) : std::nullopt;
    return {c.A * t, c.B * (t * t), below};
}

CvdTerms cvdSlopeTerms(const RtdCoefficients& c, double t) {
    const std::optional<double> below =
        t < 0 ? std::optional(c.C * (4 * t * t * t - 300 * t * t)) : std::nullopt;
    return {c.A, 2 * c.B * t, below};
}

double resistanceAt(const RtdCoefficients& c, double t) {
    if (c.form == FormulaForm::Copper) {
        double s = 1 + c.A * t;
        s = s + (c.B * t) * (t - 100);
        s = s + (t * t * c.C) * (t - 100);
        return c.R0 * s;
    }
    const CvdTerms terms = cvdResistanceTerms(c, t);
    const double s = (1 + terms.A) + terms.B;
    return c.R0 * (terms.C ? s + *terms.C : s);
}

double resistanceSlope(const RtdCoefficients& c, double t) {
    if (c.form == FormulaForm::Copper)
        return c.R0 * (c.A + c.B * (2 * t - 100) + c.C * (3 * t * t - 200 * t));
    const CvdTerms terms = cvdSlopeTerms(c, t);
    return c.R0 * (terms.A + terms.B + terms.C.value_or(0));
}

double closedFormTemperature(const RtdCoefficients& c, double R) {
    if (c.form == FormulaForm::Copper) return cardano(c, R);
    return R > c.R0 ? quadratic(c, R) : ferrari(c, R);
}

}  // namespace kelvora::rtd
