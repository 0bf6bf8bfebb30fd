// SPDX-License-Identifier: MIT
#pragma once

#include "thermocouple/coefficient_set.h"

// Type B (platinum-30% rhodium / platinum-6% rhodium): the ITS-90 reference functions E(t) and
// their inverse functions t(E) as published in NIST Monograph 175 (IEC 60584-1), each coefficient
// as printed there. E in mV with the reference junction at 0 °C, t in °C.
namespace kelvora::thermocouple::type_b {

// clang-format off
// E(t) = sum c_i t^i for 0 to 630.615 °C: c0..c6.
inline constexpr double kForward1[] = {
    0.000000000000E+00,
    -0.246508183460E-03,
    0.590404211710E-05,
    -0.132579316360E-08,
    0.156682919010E-11,
    -0.169445292400E-14,
    0.629903470940E-18,
};

// E(t) = sum c_i t^i for 630.615 to 1820 °C: c0..c8.
inline constexpr double kForward2[] = {
    -0.389381686210E+01,
    0.285717474700E-01,
    -0.848851047850E-04,
    0.157852801640E-06,
    -0.168353448640E-09,
    0.111097940130E-12,
    -0.445154310330E-16,
    0.989756408210E-20,
    -0.937913302890E-24,
};

// t(E) = sum d_i E^i for 0.29 to 2.431 mV: d0..d8. Type B's inverse starts at 0.29 mV, not
// at the standard's 0.291 mV.
inline constexpr double kInverse1[] = {
    9.8423321E+01,
    6.9971500E+02,
    -8.4765304E+02,
    1.0052644E+03,
    -8.3345952E+02,
    4.5508542E+02,
    -1.5523037E+02,
    2.9886750E+01,
    -2.4742860E+00,
};

// t(E) = sum d_i E^i for 2.431 to 13.82 mV: d0..d8.
inline constexpr double kInverse2[] = {
    2.1315071E+02,
    2.8510504E+02,
    -5.2742887E+01,
    9.9160804E+00,
    -1.2965303E+00,
    1.1195870E-01,
    -6.0625199E-03,
    1.8661696E-04,
    -2.4878585E-06,
};

// Ranges in the loader's order; breakpoints compared in single precision, sides as marked.
inline constexpr CoefficientSet kForward[] = {
    {{0.0f, true, 630.615f, false}, kForward1},
    {{630.615f, true, 1820.0f, true}, kForward2},
};
inline constexpr CoefficientSet kInverse[] = {
    {{0.29f, true, 2.431f, false}, kInverse1},
    {{2.431f, true, 13.82f, true}, kInverse2},
};

inline constexpr TypeTable kTable{kForward, kInverse, false};
// clang-format on

}  // namespace kelvora::thermocouple::type_b
