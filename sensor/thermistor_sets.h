// SPDX-License-Identifier: MIT
#pragma once

#include <array>
#include <string_view>

namespace kelvora::sensor {

// NTC thermistors have no standard curve: each maker publishes its own set, so a type's set is
// an example to start from. Ranges in °C; when the user states none, −55…150 °C.

// 1/T = A + B·ln R + C·(ln R)³, T in K, R in Ω. The set quoted for a common 10 kΩ thermistor:
// 10 kΩ is 25.00 °C.
inline constexpr std::string_view kSteinhartHartName = "NTC";
inline constexpr std::array<std::string_view, 5> kSteinhartHartNames{"A", "B", "C", "tmin", "tmax"};
inline constexpr std::array<std::string_view, 5> kSteinhartHartUnits{"K⁻¹", "K⁻¹", "K⁻¹", "°C",
                                                                     "°C"};
inline constexpr std::array<double, 5> kSteinhartHartExample{1.129148e-3, 2.34125e-4, 8.76741e-8,
                                                             -55, 150};

// R = R0·exp(β·(1/T − 1/T0)), R0 in Ω at t0 °C, β in K. The example: 10 kΩ at 25 °C, β 3950 K,
// which gives 3.588 kΩ at 50 °C.
inline constexpr std::string_view kBetaName = "NTC-beta";
inline constexpr std::array<std::string_view, 5> kBetaNames{"R0", "β", "t0", "tmin", "tmax"};
inline constexpr std::array<std::string_view, 5> kBetaUnits{"Ω", "K", "°C", "°C", "°C"};
inline constexpr std::array<double, 5> kBetaExample{10000, 3950, 25, -55, 150};

}  // namespace kelvora::sensor
