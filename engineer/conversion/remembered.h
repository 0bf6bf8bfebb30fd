// SPDX-License-Identifier: MIT
#pragma once

#include <kelvora/units.h>

#include <map>
#include <string>
#include <vector>

namespace kelvora::engineer {

// What the window keeps between starts, so that an engineer does not type the terminals'
// temperature or a certificate's coefficients again. Texts are kept as typed.
struct Remembered {
    Unit unit = Unit::Celsius;
    std::string junction = "0";     // in `unit`
    bool exact = false;             // 精确反算
    std::string thermocoupleClass;  // "1", "2", "3"; empty for the first the type has
    std::string platinumClass;      // "AA", "A", "B", "C"; empty for the first
    // The coefficients (R0, A, B, C; …) of each type whose set is not its standard one, by type.
    std::map<std::string, std::vector<std::string>, std::less<>> calibrations;

    bool operator==(const Remembered&) const = default;
};

}  // namespace kelvora::engineer
