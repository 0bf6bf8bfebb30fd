// SPDX-License-Identifier: MIT
#pragma once

#include <kelvora/limits.h>

#include <array>
#include <string_view>

#include "rtd/rtd_types.h"

namespace kelvora::sensor {

// A platinum curve in the Callendar–Van Dusen form, R(t) = R0·(1 + A·t + B·t² +
// C·(t − 100)·t³), the C term below 0 °C only; A in 1/°C, B in 1/°C², C in 1/°C⁴. Its types are
// "Pt" R0 `suffix`, of any whole R0.
struct PlatinumCurve {
    std::string_view suffix;  // "-3926"; "" for the IEC curve
    double A;
    double B;
    double C;
    Limits temperature;                      // °C
    std::string_view classKey;               // "Pt": IEC 60751's classes; "": no class
    std::array<std::string_view, 2> listed;  // the types Sensor::all() names
    std::string_view source;                 // the formula's, as `kelvora-cli types` shows it
};

inline constexpr PlatinumCurve kPlatinumCurves[] = {
    // α 0.00385 of any R0 but the window's Pt10, Pt100, Pt500, Pt800 and Pt1000, which stay the
    // types they are: the set and range of IEC 60751:2008, as those types have them.
    {"",
     rtd::kPlatinum.A,
     rtd::kPlatinum.B,
     rtd::kPlatinum.C,
     rtd::kPlatinum.temperature,
     "Pt",
     {"Pt200", "Pt2000"},
     "IEC 60751:2008"},
    // α 0.003926, the curve of the older American reference-grade elements: the set makers'
    // tables give for it, over the range of the form they write it in. Pt100 at 100 °C:
    // 139.261 Ω. No standard states a class for it.
    {"-3926",
     3.9848e-3,
     -5.870e-7,
     -4.0e-12,
     {-200, 850},
     "",
     {"Pt100-3926", "Pt1000-3926"},
     "α 0.003926 (makers' tables)"},
    // α 0.003911, the US industrial curve, again as makers' tables give it. The window's BA1 and
    // BA2 (α 0.0039099, A 3.9684e-3) are all but this curve, stated over −200…650 °C; they keep
    // their own set. No class.
    {"-3911",
     3.9692e-3,
     -5.8495e-7,
     -4.2325e-12,
     {-200, 850},
     "",
     {"Pt100-3911", "Pt1000-3911"},
     "α 0.003911 (US industrial)"},
};

// The JIS curve (JPt100, α 0.003916) is left out: JIS C 1604-1989 defines it by a table, which
// we do not have, and the set usually quoted for it (A 3.9739e-3, B −5.870e-7, C −4.4e-12)
// misses that table by 0.008 Ω at 100 °C (139.152 Ω for 139.16).

}  // namespace kelvora::sensor
