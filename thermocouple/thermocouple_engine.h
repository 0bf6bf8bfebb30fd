// SPDX-License-Identifier: MIT
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "thermocouple/coefficient_set.h"

namespace kelvora::thermocouple {

// The coefficient bank of the main window: one set for the whole program, 0 until written.
struct Registers {
    std::array<double, 15> ForwardCoef{};  // c_i of E(t), t in °C, E in mV
    double KExpAmplitude = 0.0;            // type K's a0 above 0 °C, else 0
    double KExpFactor = 0.0;               // type K's a1 above 0 °C, else 0
    std::array<double, 11> InverseCoef{};  // d_i of t(E)
    std::string ConvertDirection;          // "t2e" loads forward sets, anything else inverse
};

// One conversion is always: set ConvertDirection, load the set valid for the value (rounded to
// single), evaluate with the double value. The evaluators use whatever was loaded last.
class ThermocoupleEngine {
public:
    Registers& registers() { return m_registers; }
    const Registers& registers() const { return m_registers; }

    // Loads the set of the named type; any other text loads nothing.
    void SelectType(float value, std::string_view typeLetter);
    // Loads the set of `table` valid for `value` into the registers ConvertDirection names;
    // outside every range the previous set stays.
    void load(const TypeTable& table, float value);

    void TypeS(float value);
    void TypeR(float value);
    void TypeB(float value);
    void TypeK(float value);
    void TypeN(float value);
    void TypeE(float value);
    void TypeJ(float value);
    void TypeT(float value);

    double GetE(double t) const;   // every type but K
    double GetEK(double t) const;  // type K, with its exponential term
    double GetTe(double e) const;  // every type

    // The set load() last wrote into each direction's registers, nullptr before any: what
    // the printed texts evaluate quickly (printed_value.h).
    const CoefficientSet* loadedForward() const { return m_loadedForward; }
    const CoefficientSet* loadedInverse() const { return m_loadedInverse; }

private:
    Registers m_registers;
    const CoefficientSet* m_loadedForward = nullptr;
    const CoefficientSet* m_loadedInverse = nullptr;
};

}  // namespace kelvora::thermocouple
