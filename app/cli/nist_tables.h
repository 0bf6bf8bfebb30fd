// SPDX-License-Identifier: MIT
#pragma once

#include <kelvora/limits.h>

#include <istream>
#include <string>
#include <variant>
#include <vector>

// NIST's printed ITS-90 thermocouple tables (NIST SRD 60, Monograph 175) as they ship in
// resources/nist-srd60: one file a type, rows of ten degrees with the EMF in mV to three
// decimals, then the reference function's and the inverse function's coefficients, the
// inverse's subranges and the error band NIST states for each.
// Numbers are read as the nearest double to their text, so that NIST's coefficients are the
// very values a correct program compiles in.
namespace kelvora::cli {

struct NistPoint {
    int t;            // °C
    std::string emf;  // mV, as printed: "-6.458", "0.000"
    double value;     // mV, the same
    double halfUnit;  // mV: half a unit of its last printed digit, how far NIST's rounding moved it
};

struct NistSubrange {
    Limits temperature;  // °C
    Limits emf;          // mV: the readings its inverse takes
    Limits band;         // °C: how far NIST's inverse may miss, t(E(t)) − t
    int bandDecimals;    // the decimals NIST states the band to, the finer of its two ends
    // NIST's inverse: t = Σ dᵢ·Eⁱ in °C, E in mV, d₀ first; its zeros as printed.
    std::vector<double> inverse;
};

struct NistTable {
    std::string type;                     // the letter
    std::vector<NistPoint> points;        // each printed degree once, in ascending order
    std::vector<NistSubrange> subranges;  // of the inverse, in ascending order
};

// The table in `in`, or why it cannot be read.
std::variant<NistTable, std::string> readNistTable(std::istream& in);

}  // namespace kelvora::cli
