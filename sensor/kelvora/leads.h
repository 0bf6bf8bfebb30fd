// SPDX-License-Identifier: MIT
#pragma once

#include <kelvora/export.h>

#include <stdexcept>
#include <string>
#include <string_view>

namespace kelvora {

// How many wires join a resistance thermometer to the instrument that reads it.
enum class Wiring { TwoWire = 2, ThreeWire = 3, FourWire = 4 };

// The leads between a resistance thermometer and its instrument, which add to what the
// instrument reads: on two wires both leads, on three the difference between the lead that
// compensates and the one it compensates for, on four nothing.
struct Leads {
    Wiring wiring = Wiring::FourWire;
    double perWire = 0;   // Ω, each lead; see leadResistance for a length of cable
    double mismatch = 0;  // Ω, three wires: how much higher the measuring side is; may be < 0
};

// A lead value that cannot be: what() says it in English, value() names which.
class KELVORA_API LeadsRefused : public std::invalid_argument {
public:
    enum class Value { PerWire, Mismatch, Length, PerMetre };
    enum class Reason { NotFinite, Negative };

    LeadsRefused(const std::string& what, Value value, Reason reason)
        : std::invalid_argument(what), m_value(value), m_reason(reason) {}

    Value value() const { return m_value; }
    Reason reason() const { return m_reason; }

private:
    Value m_value;
    Reason m_reason;
};

// Ω of one lead `metres` long of cable with `ohmsPerMetre`. Throws LeadsRefused for a negative
// or non-finite value.
KELVORA_API double leadResistance(double metres, double ohmsPerMetre);

// Ω the leads add to the instrument's reading. Throws LeadsRefused for a negative or non-finite
// lead, or a mismatch that is not finite.
KELVORA_API double addedResistance(const Leads& leads);

}  // namespace kelvora
