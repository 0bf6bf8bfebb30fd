// SPDX-License-Identifier: MIT
#pragma once

#include "thermocouple/coefficient_set.h"

// Type S (platinum-10% rhodium / platinum): the ITS-90 reference functions E(t) and their inverse
// functions t(E) as published in NIST Monograph 175 (IEC 60584-1), each coefficient as
// printed there. E in mV with the reference junction at 0 °C, t in °C.
namespace kelvora::thermocouple::type_s {

// clang-format off
// E(t) = sum c_i t^i for -50 to 1064.18 °C: c0..c8.
inline constexpr double kForward1[] = {
    0.000000000000E+00,
    0.540313308631E-02,
    0.125934289740E-04,
    -0.232477968689E-07,
    0.322028823036E-10,
    -0.331465196389E-13,
    0.255744251786E-16,
    -0.125068871393E-19,
    0.271443176145E-23,
};

// E(t) = sum c_i t^i for 1064.18 to 1664.5 °C: c0..c4.
inline constexpr double kForward2[] = {
    0.132900444085E+01,
    0.334509311344E-02,
    0.654805192818E-05,
    -0.164856259209E-08,
    0.129989605174E-13,
};

// E(t) = sum c_i t^i for 1664.5 to 1768.1 °C: c0..c4.
inline constexpr double kForward3[] = {
    0.146628232636E+03,
    -0.258430516752E+00,
    0.163693574641E-03,
    -0.330439046987E-07,
    -0.943223690612E-14,
};

// t(E) = sum d_i E^i for -0.235 to 1.874 mV: d0..d9.
inline constexpr double kInverse1[] = {
    0.00000000E+00,
    1.84949460E+02,
    -8.00504062E+01,
    1.02237430E+02,
    -1.52248592E+02,
    1.88821343E+02,
    -1.59085941E+02,
    8.23027880E+01,
    -2.34181944E+01,
    2.79786260E+00,
};

// t(E) = sum d_i E^i for 1.874 to 10.332 mV: d0..d9. The standard's range runs on to
// 11.950 mV, overlapping the next one; the loader switches at that range's lower end.
inline constexpr double kInverse2[] = {
    1.291507177E+01,
    1.466298863E+02,
    -1.534713402E+01,
    3.145945973E+00,
    -4.163257839E-01,
    3.187963771E-02,
    -1.291637500E-03,
    2.183475087E-05,
    -1.447379511E-07,
    8.211272125E-09,
};

// t(E) = sum d_i E^i for 10.332 to 17.536 mV: d0..d5.
inline constexpr double kInverse3[] = {
    -8.087801117E+01,
    1.621573104E+02,
    -8.536869453E+00,
    4.719686976E-01,
    -1.441693666E-02,
    2.081618890E-04,
};

// t(E) = sum d_i E^i for 17.536 to 18.693 mV: d0..d4.
inline constexpr double kInverse4[] = {
    5.333875126E+04,
    -1.235892298E+04,
    1.092657613E+03,
    -4.265693686E+01,
    6.247205420E-01,
};

// Ranges in the loader's order; breakpoints compared in single precision, sides as marked.
inline constexpr CoefficientSet kForward[] = {
    {{-50.0f, true, 1064.18f, false}, kForward1},
    {{1064.18f, true, 1664.5f, false}, kForward2},
    {{1664.5f, true, 1768.1f, true}, kForward3},
};
inline constexpr CoefficientSet kInverse[] = {
    {{-0.235f, true, 1.874f, false}, kInverse1},
    {{1.874f, true, 10.332f, false}, kInverse2},
    {{10.332f, true, 17.536f, false}, kInverse3},
    {{17.536f, true, 18.693f, true}, kInverse4},
};

inline constexpr TypeTable kTable{kForward, kInverse, false};
// clang-format on

}  // namespace kelvora::thermocouple::type_s
