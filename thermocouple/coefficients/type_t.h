// SPDX-License-Identifier: MIT
#pragma once

#include "thermocouple/coefficient_set.h"

// Type T (copper / copper-nickel): the ITS-90 reference functions E(t) and their inverse
// functions t(E) as published in NIST Monograph 175 (IEC 60584-1), each coefficient as
// printed there. E in mV with the reference junction at 0 °C, t in °C.
namespace kelvora::thermocouple::type_t {

// clang-format off
// E(t) = sum c_i t^i for -270 to 0 °C: c0..c14.
inline constexpr double kForward1[] = {
    0.000000000000E+00,
    0.387481063640E-01,
    0.441944343470E-04,
    0.118443231050E-06,
    0.200329735540E-07,
    0.901380195590E-09,
    0.226511565930E-10,
    0.360711542050E-12,
    0.384939398830E-14,
    0.282135219250E-16,
    0.142515947790E-18,
    0.487686622860E-21,
    0.107955392700E-23,
    0.139450270620E-26,
    0.797951539270E-30,
};

// E(t) = sum c_i t^i for 0 to 400 °C: c0..c8.
inline constexpr double kForward2[] = {
    0.000000000000E+00,
    0.387481063640E-01,
    0.332922278800E-04,
    0.206182434040E-06,
    -0.218822568460E-08,
    0.109968809280E-10,
    -0.308157587720E-13,
    0.454791352900E-16,
    -0.275129016730E-19,
};

// t(E) = sum d_i E^i for -5.603 to 0 mV: d0..d7.
inline constexpr double kInverse1[] = {
    0.0000000E+00,
    2.5949192E+01,
    -2.1316967E-01,
    7.9018692E-01,
    4.2527777E-01,
    1.3304473E-01,
    2.0241446E-02,
    1.2668171E-03,
};

// t(E) = sum d_i E^i for 0 to 20.872 mV: d0..d6.
inline constexpr double kInverse2[] = {
    0.000000E+00,
    2.592800E+01,
    -7.602961E-01,
    4.637791E-02,
    -2.165394E-03,
    6.048144E-05,
    -7.293422E-07,
};

// Ranges in the loader's order; breakpoints compared in single precision, sides as marked.
inline constexpr CoefficientSet kForward[] = {
    {{-270.0f, true, 0.0f, true}, kForward1},
    {{0.0f, false, 400.0f, true}, kForward2},
};
inline constexpr CoefficientSet kInverse[] = {
    {{-5.603f, true, 0.0f, false}, kInverse1},
    {{0.0f, true, 20.872f, true}, kInverse2},
};

inline constexpr TypeTable kTable{kForward, kInverse, false};
// clang-format on

}  // namespace kelvora::thermocouple::type_t
