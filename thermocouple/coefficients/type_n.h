// SPDX-License-Identifier: MIT
#pragma once

#include "thermocouple/coefficient_set.h"

// Type N (nickel-chromium-silicon / nickel-silicon): the ITS-90 reference functions E(t) and their
// inverse functions t(E) as published in NIST Monograph 175 (IEC 60584-1), each coefficient as
// printed there. E in mV with the reference junction at 0 °C, t in °C.
namespace kelvora::thermocouple::type_n {

// clang-format off
// E(t) = sum c_i t^i for -270 to 0 °C: c0..c8.
inline constexpr double kForward1[] = {
    0.000000000000E+00,
    0.261591059620E-01,
    0.109574842280E-04,
    -0.938411115540E-07,
    -0.464120397590E-10,
    -0.263033577160E-11,
    -0.226534380030E-13,
    -0.760893007910E-16,
    -0.934196678350E-19,
};

// E(t) = sum c_i t^i for 0 to 1300 °C: c0..c10.
inline constexpr double kForward2[] = {
    0.000000000000E+00,
    0.259293946010E-01,
    0.157101418800E-04,
    0.438256272370E-07,
    -0.252611697940E-09,
    0.643118193390E-12,
    -0.100634715190E-14,
    0.997453389920E-18,
    -0.608632456070E-21,
    0.208492293390E-24,
    -0.306821961510E-28,
};

// t(E) = sum d_i E^i for -3.99 to 0 mV: d0..d9.
inline constexpr double kInverse1[] = {
    0.0000000E+00,
    3.8436847E+01,
    1.1010485E+00,
    5.2229312E+00,
    7.2060525E+00,
    5.8488586E+00,
    2.7754916E+00,
    7.7075166E-01,
    1.1582665E-01,
    7.3138868E-03,
};

// t(E) = sum d_i E^i for 0 to 20.613 mV: d0..d7.
inline constexpr double kInverse2[] = {
    0.00000E+00,
    3.86896E+01,
    -1.08267E+00,
    4.70205E-02,
    -2.12169E-06,
    -1.17272E-04,
    5.39280E-06,
    -7.98156E-08,
};

// t(E) = sum d_i E^i for 20.613 to 47.513 mV: d0..d5.
inline constexpr double kInverse3[] = {
    1.972485E+01,
    3.300943E+01,
    -3.915159E-01,
    9.855391E-03,
    -1.274371E-04,
    7.767022E-07,
};

// Ranges in the loader's order; breakpoints compared in single precision, sides as marked.
inline constexpr CoefficientSet kForward[] = {
    {{-270.0f, true, 0.0f, false}, kForward1},
    {{0.0f, true, 1300.0f, true}, kForward2},
};
inline constexpr CoefficientSet kInverse[] = {
    {{-3.99f, true, 0.0f, false}, kInverse1},
    {{0.0f, true, 20.613f, false}, kInverse2},
    {{20.613f, true, 47.513f, true}, kInverse3},
};

inline constexpr TypeTable kTable{kForward, kInverse, false};
// clang-format on

}  // namespace kelvora::thermocouple::type_n
