// SPDX-License-Identifier: MIT
#pragma once

#include "thermocouple/coefficient_set.h"

// Type J (iron / copper-nickel): the ITS-90 reference functions E(t) and their inverse
// functions t(E) as published in NIST Monograph 175 (IEC 60584-1), each coefficient as
// printed there. E in mV with the reference junction at 0 °C, t in °C.
namespace kelvora::thermocouple::type_j {

// clang-format off
// E(t) = sum c_i t^i for -210 to 760 °C: c0..c8.
inline constexpr double kForward1[] = {
    0.000000000000E+00,
    0.503811878150E-01,
    0.304758369300E-04,
    -0.856810657200E-07,
    0.132281952950E-09,
    -0.170529583370E-12,
    0.209480906970E-15,
    -0.125383953360E-18,
    0.156317256970E-22,
};

// E(t) = sum c_i t^i for 760 to 1200 °C: c0..c5.
inline constexpr double kForward2[] = {
    0.296456256810E+03,
    -0.149761277860E+01,
    0.317871039240E-02,
    -0.318476867010E-05,
    0.157208190040E-08,
    -0.306913690560E-12,
};

// t(E) = sum d_i E^i for -8.095 to 0 mV: d0..d8.
inline constexpr double kInverse1[] = {
    0.0000000E+00,
    1.9528268E+01,
    -1.2286185E+00,
    -1.0752178E+00,
    -5.9086933E-01,
    -1.7256713E-01,
    -2.8131513E-02,
    -2.3963370E-03,
    -8.3823321E-05,
};

// t(E) = sum d_i E^i for 0 to 42.919 mV: d0..d7.
inline constexpr double kInverse2[] = {
    0.000000E+00,
    1.978425E+01,
    -2.001204E-01,
    1.036969E-02,
    -2.549687E-04,
    3.585153E-06,
    -5.344285E-08,
    5.099890E-10,
};

// t(E) = sum d_i E^i for 42.919 to 69.553 mV: d0..d5.
inline constexpr double kInverse3[] = {
    -3.11358187E+03,
    3.00543684E+02,
    -9.94773230E+00,
    1.70276630E-01,
    -1.43033468E-03,
    4.73886084E-06,
};

// Ranges in the loader's order; breakpoints compared in single precision, sides as marked.
inline constexpr CoefficientSet kForward[] = {
    {{-210.0f, true, 760.0f, false}, kForward1},
    {{760.0f, true, 1200.0f, true}, kForward2},
};
inline constexpr CoefficientSet kInverse[] = {
    {{-8.095f, true, 0.0f, false}, kInverse1},
    {{0.0f, true, 42.919f, false}, kInverse2},
    {{42.919f, true, 69.553f, true}, kInverse3},
};

inline constexpr TypeTable kTable{kForward, kInverse, false};
// clang-format on

}  // namespace kelvora::thermocouple::type_j
