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

// Ferrari's value below 0 °C, failed where a step is not finite.
double ferrari(const RtdCoefficients& k, double R) {
    const FerrariSteps s = ferrariSteps(k, R);
    return allFinite({s.b, s.c, s.d, s.P, s.Q, s.D, s.y, s.e, s.f, s.t}) ? s.t : kFailed;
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

FerrariSteps ferrariSteps(const RtdCoefficients& k, double R) {
    const double R0 = k.R0, A = k.A, B = k.B, C = k.C;
    const int a = -100;
    FerrariSteps s;
    s.b = B / C;
    s.c = A / C;
    s.d = (R0 - R) / (C * R0);
    const CoefficientPowers& powers = powersOf(k);
    s.P = (-powers.b2 / 3 + a * s.c) - 4 * s.d;
    s.Q = -2 * powers.b3 / 27 - (4 * s.b * s.d - a * s.b * s.c) / 3 - std::pow(a, 2) * s.d +
          4 * s.b * s.d - powers.c2;
    s.D = std::pow(s.Q / 2, 2) + std::pow(s.P / 3, 3);
    s.rootD = std::sqrt(s.D);
    s.u1 = -s.Q / 2 + s.rootD;
    s.u2 = s.Q / 2 + s.rootD;
    s.r1 = cubeRoot(s.u1);
    s.r2 = cubeRoot(s.u2);
    s.y = s.r1 - s.r2 + s.b / 3;
    s.s1 = std::pow(a, 2) / 4 - s.b + s.y;
    s.e = a / 2.0 - std::sqrt(s.s1);
    s.s2 = std::pow(s.y, 2) / 4 - s.d;
    s.f = s.y / 2 - std::sqrt(s.s2);
    s.s3 = std::pow(s.e, 2) - 4 * s.f;
    s.t = (-s.e - std::sqrt(s.s3)) / 2;
    return s;
}

double quadraticTemperature(const RtdCoefficients& k, double R) {
    const double R0 = k.R0, A = k.A, B = k.B;
    const double radicand = powersOf(k).squareOfA + (4 * B) * (R / R0 - 1);
    const double t = (std::sqrt(radicand) - A) / (2 * B);
    return allFinite({radicand, t}) ? t : kFailed;
}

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
    return R > c.R0 ? quadraticTemperature(c, R) : ferrari(c, R);
}

}  // namespace kelvora::rtd
