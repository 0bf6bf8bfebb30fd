// SPDX-License-Identifier: MIT
#pragma once

#include "thermocouple/coefficient_set.h"

// Type R (platinum-13% rhodium / platinum): the ITS-90 reference functions E(t) and their inverse
// functions t(E) as published in NIST Monograph 175 (IEC 60584-1), each coefficient as
// printed there. E in mV with the reference junction at 0 °C, t in °C.
namespace kelvora::thermocouple::type_r {

// clang-format off
// E(t) = sum c_i t^i for -50 to 1064.18 °C: c0..c9.
inline constexpr double kForward1[] = {
    0.000000000000E+00,
    0.528961729765E-02,
    0.139166589782E-04,
    -0.238855693017E-07,
    0.356916001063E-10,
    -0.462347666298E-13,
    0.500777441034E-16,
    -0.373105886191E-19,
    0.157716482367E-22,
    -0.281038625251E-26,
};

// E(t) = sum c_i t^i for 1064.18 to 1664.5 °C: c0..c5.
inline constexpr double kForward2[] = {
    0.295157925316E+01,
    -0.252061251332E-02,
    0.159564501865E-04,
    -0.764085947576E-08,
    0.205305291024E-11,
    -0.293359668173E-15,
};

// E(t) = sum c_i t^i for 1664.5 to 1768.1 °C: c0..c4.
inline constexpr double kForward3[] = {
    0.152232118209E+03,
    -0.268819888545E+00,
    0.171280280471E-03,
    -0.345895706453E-07,
    -0.934633971046E-14,
};

// t(E) = sum d_i E^i for -0.226 to 1.923 mV: d0..d10.
inline constexpr double kInverse1[] = {
    0.0000000E+00,
    1.8891380E+02,
    -9.3835290E+01,
    1.3068619E+02,
    -2.2703580E+02,
    3.5145659E+02,
    -3.8953900E+02,
    2.8239471E+02,
    -1.2607281E+02,
    3.1353611E+01,
    -3.3187769E+00,
};

// t(E) = sum d_i E^i for 1.923 to 11.361 mV: d0..d9. The standard's range runs on to
// 13.228 mV, overlapping the next one; the loader switches at that range's lower end.
inline constexpr double kInverse2[] = {
    1.334584505E+01,
    1.472644573E+02,
    -1.844024844E+01,
    4.031129726E+00,
    -6.249428360E-01,
    6.468412046E-02,
    -4.458750426E-03,
    1.994710149E-04,
    -5.313401790E-06,
    6.481976217E-08,
};

// t(E) = sum d_i E^i for 11.361 to 19.739 mV: d0..d5.
inline constexpr double kInverse3[] = {
    -8.199599416E+01,
    1.553962042E+02,
    -8.342197663E+00,
    4.279433549E-01,
    -1.191577910E-02,
    1.492290091E-04,
};

// t(E) = sum d_i E^i for 19.739 to 21.103 mV: d0..d4.
inline constexpr double kInverse4[] = {
    3.406177836E+04,
    -7.023729171E+03,
    5.582903813E+02,
    -1.952394635E+01,
    2.560740231E-01,
};

// Ranges in the loader's order; breakpoints compared in single precision, sides as marked.
inline constexpr CoefficientSet kForward[] = {
    {{-50.0f, true, 1064.18f, false}, kForward1},
    {{1064.18f, true, 1664.5f, false}, kForward2},
    {{1664.5f, true, 1768.1f, true}, kForward3},
};
inline constexpr CoefficientSet kInverse[] = {
    {{-0.226f, true, 1.923f, false}, kInverse1},
    {{1.923f, true, 11.361f, false}, kInverse2},
    {{11.361f, true, 19.739f, true}, kInverse3},
    {{19.739f, false, 21.103f, true}, kInverse4},
};

inline constexpr TypeTable kTable{kForward, kInverse, false};
// clang-format on

}  // namespace kelvora::thermocouple::type_r
