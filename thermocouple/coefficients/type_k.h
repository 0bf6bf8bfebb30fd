// SPDX-License-Identifier: MIT
#pragma once

#include "thermocouple/coefficient_set.h"

// Type K (nickel-chromium / nickel-aluminium): the ITS-90 reference functions E(t) and their
// inverse functions t(E) as published in NIST Monograph 175 (IEC 60584-1), each coefficient as
// printed there. E in mV with the reference junction at 0 °C, t in °C.
namespace kelvora::thermocouple::type_k {

// clang-format off
// E(t) = sum c_i t^i for 0 to 1372 °C, plus a0 exp(a1 (t - a2)^2): c0..c9.
inline constexpr double kForward1[] = {
    -0.176004136860E-01,
    0.389212049750E-01,
    0.185587700320E-04,
    -0.994575928740E-07,
    0.318409457190E-09,
    -0.560728448890E-12,
    0.560750590590E-15,
    -0.320207200030E-18,
    0.971511471520E-22,
    -0.121047212750E-25,
};

// E(t) = sum c_i t^i for -270 to 0 °C: c0..c10.
inline constexpr double kForward2[] = {
    0.000000000000E+00,
    0.394501280250E-01,
    0.236223735980E-04,
    -0.328589067840E-06,
    -0.499048287770E-08,
    -0.675090591730E-10,
    -0.574103274280E-12,
    -0.310888728940E-14,
    -0.104516093650E-16,
    -0.198892668780E-19,
    -0.163226974860E-22,
};

// a0 (mV) and a1 (1/°C²) of the exponential term go to registers; GetEK holds a2 (°C) itself.
inline constexpr ExponentialTerm kExponential{0.118597600000E+00, -0.118343200000E-03};
inline constexpr double kExponentialCentre = 0.126968600000E+03;

// t(E) = sum d_i E^i for -5.891 to 0 mV: d0..d8.
inline constexpr double kInverse1[] = {
    0.0000000E+00,
    2.5173462E+01,
    -1.1662878E+00,
    -1.0833638E+00,
    -8.9773540E-01,
    -3.7342377E-01,
    -8.6632643E-02,
    -1.0450598E-02,
    -5.1920577E-04,
};

// t(E) = sum d_i E^i for 0 to 20.644 mV: d0..d9.
inline constexpr double kInverse2[] = {
    0.000000E+00,
    2.508355E+01,
    7.860106E-02,
    -2.503131E-01,
    8.315270E-02,
    -1.228034E-02,
    9.804036E-04,
    -4.413030E-05,
    1.057734E-06,
    -1.052755E-08,
};

// t(E) = sum d_i E^i for 20.644 to 54.886 mV: d0..d6.
inline constexpr double kInverse3[] = {
    -1.318058E+02,
    4.830222E+01,
    -1.646031E+00,
    5.464731E-02,
    -9.650715E-04,
    8.802193E-06,
    -3.110810E-08,
};

// Ranges in the loader's order; breakpoints compared in single precision, sides as marked.
inline constexpr CoefficientSet kForward[] = {
    {{0.0f, true, 1372.0f, true}, kForward1, kExponential},
    {{-270.0f, true, 0.0f, false}, kForward2, ExponentialTerm{}},
};
inline constexpr CoefficientSet kInverse[] = {
    {{-5.891f, true, 0.0f, true}, kInverse1},
    {{0.0f, false, 20.644f, true}, kInverse2},
    {{20.644f, false, 54.886f, true}, kInverse3},
};

inline constexpr TypeTable kTable{kForward, kInverse, true};
// clang-format on

}  // namespace kelvora::thermocouple::type_k
