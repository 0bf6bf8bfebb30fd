// SPDX-License-Identifier: MIT
#include "rtd/quick_temperature.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace kelvora::rtd {
namespace {

constexpr double u = std::numeric_limits<double>::epsilon() / 2;  // the unit roundoff
constexpr int kNewtonSteps = 3;

// pow(x, 1.0 / 3) raises to 1/3 − 2^−54/3, since 3·double(1/3) = 1 − 2^−54: it lies off the
// cube root by up to that times |ln x| of it, besides pow's own error.
static_assert(1.0 / 3 == 6004799503160661.0 / 0x1p54);
constexpr double kThirdShortfall = 0x1p-54 / 3;
constexpr double kPowError = 2 * u;  // glibc's pow is within 1 ulp

// The magnitudes of Ferrari's values over the resistances from the range's low end to R0. Each
// value is monotonic in R there (a test holds them so), so its largest and smallest
// magnitudes are those at the two ends.
class Magnitudes {
public:
    Magnitudes(const FerrariSteps& atLow, const FerrariSteps& atR0) : m_low(atLow), m_R0(atR0) {}
    double largest(double FerrariSteps::*value) const {
        return std::max(std::fabs(m_low.*value), std::fabs(m_R0.*value));
    }
    double smallest(double FerrariSteps::*value) const {
        return std::min(m_low.*value, m_R0.*value);  // of values that are positive throughout
    }

private:
    FerrariSteps m_low;
    FerrariSteps m_R0;
};

// How far Ferrari's rounded value may lie from the exact root, to first order. Each step's
// error is bounded by the errors it is given times its partial derivatives' largest
// magnitudes, plus its own roundings (u of each operation's result, bounded by the sum of the
// magnitudes of the terms it adds, 2u for each pow). No cancellation between errors is
// counted, so the bound holds where the values nearly cancel (u2 = Q/2 + √D, and t itself).
// Infinite where a square root's or cube root's argument could come near 0 within its error.
double ferrariError(const RtdCoefficients& k, double lowResistance) {
    using S = FerrariSteps;
    const Magnitudes m(ferrariSteps(k, lowResistance), ferrariSteps(k, k.R0));
    const auto M = [&m](double S::*value) { return m.largest(value); };
    const double b = M(&S::b), c = M(&S::c), d = M(&S::d), P = M(&S::P), Q = M(&S::Q);
    const double a = 100, a2 = 10000;  // |a| and a², both exact

    const double Eb = u * b, Ec = u * c;
    const double Ed = 3 * u * d;  // R0 − R, C·R0 and the division
    const double Eb2 = 2 * b * Eb + kPowError * b * b;
    const double Eb3 = 3 * b * b * Eb + kPowError * b * b * b;
    const double Ec2 = 2 * c * Ec + kPowError * c * c;
    const double EP = Eb2 / 3 + a * Ec + 4 * Ed + 5 * u * (b * b / 3 + a * c + 4 * d);
    const double EQ = 2 * Eb3 / 27 + (8 * d / 3 + a * c / 3) * Eb + (a * b / 3) * Ec +
                      (8 * b / 3 + a2) * Ed + Ec2 +
                      16 * u * (2 * b * b * b / 27 + 8 * b * d + a * b * c + a2 * d + c * c);
    const double ED = (Q / 2) * EQ + (P / 3) * (P / 3) * EP + kPowError * (Q / 2) * (Q / 2) +
                      (3 * u + kPowError) * std::pow(P / 3, 3) + u * M(&S::D);
    const double ErootD = ED / (2 * std::sqrt(m.smallest(&S::D))) + u * M(&S::rootD);
    const double Eu1 = EQ / 2 + ErootD + u * M(&S::u1);
    const double Eu2 = EQ / 2 + ErootD + u * M(&S::u2);
    const auto cubeRootError = [&](double S::*x, double Ex, double S::*root) {
        const double low = m.smallest(x),
                     logarithm = std::max(std::fabs(std::log(low)), std::fabs(std::log(M(x))));
        return Ex / (3 * std::cbrt(low * low)) +
               (kPowError + kThirdShortfall * logarithm) * M(root);
    };
    const double Er1 = cubeRootError(&S::u1, Eu1, &S::r1);
    const double Er2 = cubeRootError(&S::u2, Eu2, &S::r2);
    const double y = M(&S::y), e = M(&S::e), f = M(&S::f);
    const double Ey = Er1 + Er2 + Eb / 3 + 3 * u * (M(&S::r1) + M(&S::r2) + b / 3);
    const double Es1 = Eb + Ey + 2 * u * (a2 / 4 + b + y);
    const double Ee = Es1 / (2 * std::sqrt(m.smallest(&S::s1))) + u * (std::sqrt(M(&S::s1)) + e);
    const double Es2 = (y / 2) * Ey + Ed + u * (2 * y * y / 4 + M(&S::s2));
    const double Ef =
        Ey / 2 + Es2 / (2 * std::sqrt(m.smallest(&S::s2))) + u * (std::sqrt(M(&S::s2)) + f);
    const double Es3 = 2 * e * Ee + 4 * Ef + kPowError * e * e + u * (4 * f + M(&S::s3));
    const double rootS3 = std::sqrt(M(&S::s3));
    const double Et =
        (Ee + Es3 / (2 * std::sqrt(m.smallest(&S::s3))) + u * rootS3 + u * (e + rootS3)) / 2;

    // Every argument of a root stays positive, and far from 0 against its error.
    const std::pair<double S::*, double> arguments[] = {
        {&S::D, ED}, {&S::u1, Eu1}, {&S::u2, Eu2}, {&S::s1, Es1}, {&S::s2, Es2}, {&S::s3, Es3}};
    for (const auto& [x, Ex] : arguments)
        if (!(m.smallest(x) > 2 * Ex)) return INFINITY;
    return Et;
}

// Newton's steps on g(t) = R(t)/R0 − R/R0, which is increasing and concave below 0 °C:
// g' = A + 2B·t + C·(4t³ − 300t²) ≥ A, and g'' = 2B + C·(12t² − 600t) ≤ 0, as B·t ≥ 0 and C·t²
// ≤ 0. The start, the root without C's term, lies below the root where g(t0) = C·(t0 − 100)·t0³
// < 0, by at most e0 = |g(t0)|/A, and every step lands at or below the root with e' ≤ K·e²,
// K = max|g''|/(2A). Each step's rounding adds ε: resistanceAt within 12u·R0·Σ|terms|, which
// the slope (≥ R0·A) divides, and u·|t| for the update.
double newtonError(const RtdCoefficients& k, double lowResistance) {
    // The lowest start, with room for the reciprocals' rounding in the quick quadratic.
    const double T = std::fabs(quadraticTemperature(k, lowResistance)) * (1 + 1e-9);
    const double A = k.A, B = std::fabs(k.B), C = std::fabs(k.C);
    const double terms = 1 + A * T + B * T * T + C * (T + 100) * T * T * T;
    const double K = (2 * B + C * (12 * T * T + 600 * T)) / (2 * A);
    const double epsilon = 12 * u * terms / A + 2 * u * T;
    double error = C * (100 + T) * T * T * T / A;
    for (int i = 0; i < kNewtonSteps; ++i) error = K * error * error + epsilon;
    return std::isfinite(T) ? error : INFINITY;
}

// The quadratic's root above R0 by the window's divisions and by the reciprocals of R0 and
// 2B: each lies within δn/(2|B|) + 2u·t of the exact root, δn the error of n = √r − A, where
// the radicand r = A² + 4B·(ρ − 1) = (A + 2B·t)² stays above its value at the range's high end
// and below A². ρ = R/R0 is within 2u·ρ (one rounding, or two with the reciprocal), and ρ − 1
// adds u·(ρ − 1); A² is within 2u (a pow, or a product).
double quadraticError(const RtdCoefficients& k, double high) {
    const double A = k.A, B = std::fabs(k.B);
    const double lowestRoot = A - 2 * B * high;  // √r at the high end
    if (!(lowestRoot > 0)) return INFINITY;
    const double rho = resistanceAt(k, high) / k.R0;
    const double Ex = 2 * u * rho + u * (rho - 1);
    const double Er = 2 * u * A * A + 4 * B * Ex + u * 4 * B * (rho - 1) + u * A * A;
    const double En = Er / (2 * lowestRoot) + 2 * u * A;  // the square root's and the difference's
    return 2 * (En / (2 * B) + 2 * u * high);
}

}  // namespace

double quickTemperature(const RtdCoefficients& c, double R) {
    const double x = R * (1 / c.R0) - 1;
    double t = (std::sqrt(c.A * c.A + (4 * c.B) * x) - c.A) * (1 / (2 * c.B));
    if (R > c.R0) return t;
    for (int i = 0; i < kNewtonSteps; ++i) t -= (resistanceAt(c, t) - R) / resistanceSlope(c, t);
    return t;
}

// Below 0 °C, twice the first-order sum, for the second-order terms (each of relative size u
// or less).
double quickTemperatureError(const RtdCoefficients& c, Limits range) {
    const double lowResistance = resistanceAt(c, range.low);
    const double below = 2 * (ferrariError(c, lowResistance) + newtonError(c, lowResistance));
    return std::max(below, quadraticError(c, range.high));
}

}  // namespace kelvora::rtd
