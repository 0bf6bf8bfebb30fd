// SPDX-License-Identifier: MIT
#pragma once

#include <kelvora/limits.h>

#include <array>
#include <string_view>

namespace kelvora::sensor {

// A nickel curve: R(t) = R0·(1 + A·t + B·t² + D·t⁴ + F·t⁶), A in 1/°C, B in 1/°C², D in 1/°C⁴,
// F in 1/°C⁶. Its types are "Ni" R0 `suffix`, of any whole R0.
struct NickelCurve {
    std::string_view suffix;
    double A;
    double B;
    double D;
    double F;
    Limits temperature;                      // °C
    std::array<std::string_view, 2> listed;  // the types Sensor::all() names
    std::string_view source;
};

// DIN 43760:1987, 6180 ppm/K (R100/R0 = 1.6180). The standard itself stops at 180 °C; makers
// publish the same function up to 250 °C, and it is taken there. Ni100 at 100 °C: 161.7785 Ω.
// Named "-6180" so that it is not taken for the 5000 ppm/K "Ni1000 TK5000", another sensor.
// The standard states no tolerance class that Kelvora takes.
inline constexpr NickelCurve kNickel6180{"-6180",
                                         5.485e-3,
                                         6.650e-6,
                                         2.805e-11,
                                         -2.000e-17,
                                         {-60, 250},
                                         {"Ni100-6180", "Ni1000-6180"},
                                         "DIN 43760:1987"};

}  // namespace kelvora::sensor
