// SPDX-License-Identifier: MIT
#pragma once

#include <array>
#include <string_view>

namespace kelvora::cli {

// The points the other families' sources publish, which verify checks the library against: the
// signal at a temperature, within half a unit of its last printed digit, or the temperature of a
// signal within half of the temperature's.
struct PublishedPoint {
    std::string_view type;
    bool fromTemperature;  // the signal at `t`; else the temperature of `signal`
    double t;              // °C
    double signal;         // Ω
    double band;           // ± in the unit of what is checked
    std::string_view source;
};

// clang-format off
inline constexpr std::array<PublishedPoint, 8> kPublishedPoints{{
    {"Ni100-6180",  true,  100, 161.7785,  5e-5,   "DIN 43760"},
    {"Ni1000-6180", true,  -60, 695.2026,  5e-5,   "DIN 43760"},
    {"Ni1000-6180", true,    0, 1000,      5e-10,  "DIN 43760"},
    {"Ni1000-6180", true,  100, 1617.785,  5e-4,   "DIN 43760"},
    {"Ni1000-6180", true,  250, 2891.5625, 5e-5,   "DIN 43760"},
    {"Pt100-3926",  true,  100, 139.261,   5e-4,   "α 0.003926 tables"},
    // The examples that come with the thermistor forms' sets.
    {"NTC-beta",    true,   50, 3588,      1,      "10 kΩ, β 3950 K"},
    {"NTC",         false,  25, 10000,     5e-3,   "Steinhart–Hart 10 kΩ set"},
}};
// clang-format on

}  // namespace kelvora::cli
