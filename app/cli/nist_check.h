// SPDX-License-Identifier: MIT
#pragma once

#include <kelvora/limits.h>

#include <cstddef>
#include <limits>
#include <vector>

#include "app/cli/nist_tables.h"
#include "thermocouple/thermocouple_catalogue.h"

// The program checked against NIST's printed tables: every printed point converted both ways
// by the panel's own steps (the catalogue row, its limits, the loaders and evaluators), and by
// the library that serves every other conversion, against the printed digits and NIST's
// inverse coefficients as the files print them. Nothing is compared with the program's own
// functions alone, so a wrong coefficient or a wrong formula shows.
namespace kelvora::cli {

// One figure beside its band.
struct Figure {
    Limits range;        // °C: the points it covers
    std::size_t points;  // how many were compared
    double lowest;       // the figure's lowest and highest value; NaN once a point gave none
    double highest;
    Limits band;  // where the figure must lie
    // The decimals the band is stated to: the figure lies within it when it rounds into it at
    // that digit, as a stated figure is read. −1: compared as it is.
    int bandDecimals = -1;
    // For a band that changes from point to point, `band` being ± its widest: its narrowest
    // and widest half-width (none yet: +∞, −∞), and the points that lay outside their own.
    Limits ownBands{std::numeric_limits<double>::infinity(),
                    -std::numeric_limits<double>::infinity()};
    std::size_t beyondOwnBand = 0;
    bool within() const;
};

struct TypeCheck {
    std::string_view type;
    // E(t) shown to three decimals as the panel shows it, against the printed mV: the matches
    // as lowest and highest (both the count), their band exactly all points.
    Figure asPrinted;
    // The same for the library's E(t), rounded to the printed digit.
    Figure libraryAsPrinted;
    // t(E(t)) − t in °C by the standard inverse over each of NIST's subranges, E(t) the
    // panel's double value at each printed t, beside NIST's stated error band. Points whose
    // E(t) lies beyond the panel's EMF limits are not converted back, and not counted.
    std::vector<Figure> inverse;
    // The library's standard inverse minus NIST's inverse coefficients of each subrange, in
    // °C, at a grid of EMFs inside the subrange's voltages, each point within the rounding of
    // two double-precision evaluations of the polynomial there.
    std::vector<Figure> inverseCoefficients;
    // The library's exact inverse at E(t): |E(t') − E(t)| in mV, beside the tolerance it solves to.
    Figure exact;
    // The library's exact inverse of each printed E minus its printed t, in °C, each within
    // half a unit of E's last digit over the slope there: how far NIST's rounding moved E.
    Figure roundTrip;
    bool within() const;
};

// `type` is the catalogue row to check, as the panel would use it.
TypeCheck checkAgainstNist(const thermocouple::ThermocoupleType& type, const NistTable& table);

}  // namespace kelvora::cli
