// SPDX-License-Identifier: MIT
#pragma once

#include "thermocouple/coefficient_set.h"

// Type E (nickel-chromium / copper-nickel): the ITS-90 reference functions E(t) and their inverse
// functions t(E) as published in NIST Monograph 175 (IEC 60584-1), each coefficient as
// printed there. E in mV with the reference junction at 0 °C, t in °C.
namespace kelvora::thermocouple::type_e {

// clang-format off
// E(t) = sum c_i t^i for -270 to 0 °C: c0..c13.
inline constexpr double kForward1[] = {
    0.000000000000E+00,
    0.586655087080E-01,
    0.454109771240E-04,
    -0.779980486860E-06,
    -0.258001608430E-07,
    -0.594525830570E-09,
    -0.932140586670E-11,
    -0.102876055340E-12,
    -0.803701236210E-15,
    -0.439794973910E-17,
    -0.164147763550E-19,
    -0.396736195160E-22,
    -0.558273287210E-25,
    -0.346578420130E-28,
};

// E(t) = sum c_i t^i for 0 to 1000 °C: c0..c10.
inline constexpr double kForward2[] = {
    0.000000000000E+00,
    0.586655087100E-01,
    0.450322755820E-04,
    0.289084072120E-07,
    -0.330568966520E-09,
    0.650244032700E-12,
    -0.191974955040E-15,
    -0.125366004970E-17,
    0.214892175690E-20,
    -0.143880417820E-23,
    0.359608994810E-27,
};

// t(E) = sum d_i E^i for -8.825 to 0 mV: d0..d8.
inline constexpr double kInverse1[] = {
    0.0000000E+00,
    1.6977288E+01,
    -4.3514970E-01,
    -1.5859697E-01,
    -9.2502871E-02,
    -2.6084314E-02,
    -4.1360199E-03,
    -3.4034030E-04,
    -1.1564890E-05,
};

// t(E) = sum d_i E^i for 0 to 76.373 mV: d0..d9.
inline constexpr double kInverse2[] = {
    0.0000000E+00,
    1.7057035E+01,
    -2.3301759E-01,
    6.5435585E-03,
    -7.3562749E-05,
    -1.7896001E-06,
    8.4036165E-08,
    -1.3735879E-09,
    1.0629823E-11,
    -3.2447087E-14,
};

// Ranges in the loader's order; breakpoints compared in single precision, sides as marked.
inline constexpr CoefficientSet kForward[] = {
    {{-270.0f, true, 0.0f, false}, kForward1},
    {{0.0f, true, 1000.0f, true}, kForward2},
};
inline constexpr CoefficientSet kInverse[] = {
    {{-8.825f, true, 0.0f, false}, kInverse1},
    {{0.0f, true, 76.373f, true}, kInverse2},
};

inline constexpr TypeTable kTable{kForward, kInverse, false};
// clang-format on

}  // namespace kelvora::thermocouple::type_e
