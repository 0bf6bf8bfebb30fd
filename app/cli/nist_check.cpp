// SPDX-License-Identifier: MIT
#include "app/cli/nist_check.h"

#include <kelvora/kelvora.h>

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <limits>
#include <optional>

#include "common/fixed_format.h"
#include "thermocouple/thermocouple_conversion.h"
#include "ui/memory/memory_controls.h"

namespace kelvora::cli {
namespace {

constexpr double kInfinity = std::numeric_limits<double>::infinity();
constexpr double kNoValue = std::numeric_limits<double>::quiet_NaN();
// EMFs at which each inverse set is compared with NIST's coefficients, spread evenly inside
// its voltages: half a step clear of the ends, where the neighbouring set applies as well.
constexpr int kGridPoints = 1000;
constexpr double kMicrovoltsPerMillivolt = 1000;  // the library gives the slope in µV per °C

Figure emptyFigure(Limits range, Limits band) { return {range, 0, kInfinity, -kInfinity, band}; }

// How many of `all` points matched, which must be all of them.
Figure matchCount(Limits range, std::size_t matches, std::size_t all) {
    return {range, all, double(matches), double(matches), {double(all), double(all)}};
}

void add(Figure& figure, double value) {
    ++figure.points;
    if (std::isnan(value) || std::isnan(figure.lowest)) {
        figure.lowest = figure.highest = kNoValue;
        return;
    }
    figure.lowest = std::min(figure.lowest, value);
    figure.highest = std::max(figure.highest, value);
}

// `value` against a band of ± `halfWidth` of its own; NaN for either lies outside, and a NaN
// band leaves the bands' span as it was.
void addWithin(Figure& figure, double value, double halfWidth) {
    figure.ownBands = {std::min(figure.ownBands.low, halfWidth),
                       std::max(figure.ownBands.high, halfWidth)};
    if (std::isfinite(figure.ownBands.high))
        figure.band = {-figure.ownBands.high, figure.ownBands.high};
    if (!(std::abs(value) <= halfWidth)) ++figure.beyondOwnBand;
    add(figure, value);
}

// Whether the library may refuse `reading`: at or beyond the ends of the readings it takes.
bool atOrBeyondEnds(Limits taken, double reading) {
    return !(reading > taken.low && reading < taken.high);
}

// NIST's t(E) from the coefficients as printed, and how far two double-precision evaluations
// of the same polynomial may differ there. Each Horner step rounds twice, so one evaluation
// lies within 2n·u·Σ|dᵢ·Eⁱ| of the exact sum (n coefficients, u = ε/2) and two within
// 2n·ε·Σ|dᵢ·Eⁱ|: below 5e-9 °C in every set, while a change of any printed coefficient in its
// last digit moves t somewhere on the grid by 17 times that bound or more.
struct NistInverse {
    double t;
    double roundingBound;
};
NistInverse nistInverse(const std::vector<double>& d, double e) {
    double sum = 0, magnitude = 0;
    for (std::size_t i = d.size(); i-- > 0;) {
        sum = sum * e + d[i];
        magnitude = magnitude * std::abs(e) + std::abs(d[i]);
    }
    return {sum, 2.0 * double(d.size()) * DBL_EPSILON * magnitude};
}

// The library's E(t) at each printed t, rounded to the printed digits.
Figure libraryAsPrinted(const Sensor& library, const NistTable& table, Limits printedRange) {
    std::size_t matches = 0;
    for (const NistPoint& point : table.points) {
        try {
            matches += formatSignal(library.signal(point.t)) == point.emf;
        } catch (const OutOfRange&) {  // refused: a mismatch
        }
    }
    return matchCount(printedRange, matches, table.points.size());
}

// The library's standard inverse against NIST's own coefficients, so that a changed
// coefficient shows however far inside NIST's error band it leaves the result. Where two
// subranges overlap (R and S from 1064 to 1200 °C), the later set converts, as the panel's
// loader picks it.
std::vector<Figure> inverseCoefficients(const Sensor& library, const NistTable& table) {
    const Limits taken = library.signalRange();
    std::vector<Figure> figures;
    for (std::size_t i = 0; i < table.subranges.size(); ++i) {
        const NistSubrange& subrange = table.subranges[i];
        Figure& figure = figures.emplace_back(emptyFigure(subrange.temperature, {0, 0}));
        const double high = i + 1 < table.subranges.size()
                                ? std::min(subrange.emf.high, table.subranges[i + 1].emf.low)
                                : subrange.emf.high;
        const double step = (high - subrange.emf.low) / kGridPoints;
        for (int k = 0; k < kGridPoints; ++k) {
            const double e = subrange.emf.low + (k + 0.5) * step;
            if (atOrBeyondEnds(taken, e)) continue;
            const NistInverse nist = nistInverse(subrange.inverse, e);
            double t = kNoValue;
            try {
                t = library.temperature(e);
            } catch (const OutOfRange&) {  // refused inside its readings: outside
            }
            addWithin(figure, t - nist.t, nist.roundingBound);
        }
    }
    return figures;
}

// Each printed E back to its t by the library's exact inverse. NIST rounded the true E(t) by
// up to half a unit of the last digit, which moves the temperature by that over the slope
// between t and t': at most over the lesser slope of the two, the slope changing monotonically
// over so short a step. The solver's own tolerance is added to the half unit.
Figure roundTrip(const Sensor& library, const NistTable& table, Limits printedRange) {
    const Options exact{.inverse = Inverse::Exact};
    const Limits taken = library.signalRange(exact);
    Figure figure = emptyFigure(printedRange, {0, 0});
    for (const NistPoint& point : table.points) {
        // The range's printed ends, rounded outside it, and type B at or below 0 mV, where
        // the EMF has two temperatures.
        if (atOrBeyondEnds(taken, point.value)) continue;
        double back = kNoValue, band = kNoValue;
        try {
            back = library.temperature(point.value, exact);
            const double slope = std::min(library.sensitivity(point.t), library.sensitivity(back)) /
                                 kMicrovoltsPerMillivolt;
            band = (point.halfUnit + kExactInverseTolerance) / slope;
        } catch (const OutOfRange&) {  // refused inside its readings, or t' outside the range
        }
        addWithin(figure, back - point.t, band);
    }
    return figure;
}

}  // namespace

bool Figure::within() const {
    if (points == 0 || beyondOwnBand > 0) return false;  // nothing was checked, or a point failed
    if (bandDecimals < 0) return lowest >= band.low && highest <= band.high;
    const double scale = std::pow(10.0, bandDecimals);
    const auto atBandDigit = [scale](double value) { return std::llround(value * scale); };
    return atBandDigit(lowest) >= atBandDigit(band.low) &&
           atBandDigit(highest) <= atBandDigit(band.high);
}

bool TypeCheck::within() const {
    const auto allWithin = [](const std::vector<Figure>& figures) {
        return std::all_of(figures.begin(), figures.end(),
                           [](const Figure& f) { return f.within(); });
    };
    return asPrinted.within() && libraryAsPrinted.within() && allWithin(inverse) &&
           allWithin(inverseCoefficients) && exact.within() && roundTrip.within();
}

TypeCheck checkAgainstNist(const thermocouple::ThermocoupleType& type, const NistTable& table) {
    thermocouple::ThermocoupleEngine engine;
    ui::RecordingMessageBox messages;
    const std::optional<Sensor> library = Sensor::find(type.letter);
    const Limits printedRange{double(table.points.front().t), double(table.points.back().t)};
    const std::size_t all = table.points.size();

    TypeCheck check{type.letter,
                    {},
                    matchCount(printedRange, 0, all),
                    {},
                    {},
                    emptyFigure(printedRange, {0, kExactInverseTolerance}),
                    emptyFigure(printedRange, {0, 0})};
    for (const NistSubrange& subrange : table.subranges) {
        check.inverse.push_back(emptyFigure(subrange.temperature, subrange.band));
        check.inverse.back().bandDecimals = subrange.bandDecimals;
        // Without the library's type, nothing is compared and each of its figures fails.
        check.inverseCoefficients.push_back(emptyFigure(subrange.temperature, {0, 0}));
    }
    std::size_t matches = 0;
    for (const NistPoint& point : table.points) {
        const double t = point.t;
        std::optional<double> e;
        thermocouple::emfOfTemperature(engine, &type, t, messages,
                                       [&e](double value) { e = value; });
        if (!e) {  // refused: a mismatch
            messages.forget();
            continue;
        }
        if (formatSignal(*e) == point.emf) ++matches;

        std::optional<double> back;
        thermocouple::temperatureOfEmf(engine, &type, *e, messages,
                                       [&back](double value) { back = value; });
        messages.forget();
        // A point on a boundary between subranges is judged by the band of the set the panel
        // converted it with: the one its loader picks for E rounded to single.
        const std::optional<std::size_t> set =
            thermocouple::setIndexFor(type.coefficients->inverse, static_cast<float>(*e));
        if (back && set && *set < check.inverse.size()) add(check.inverse[*set], *back - t);

        if (!library) continue;
        try {
            const double exact = library->temperature(*e, {.inverse = Inverse::Exact});
            add(check.exact, std::abs(library->signal(exact) - *e));
        } catch (const OutOfRange&) {
            // type B at or below 0 mV, where the EMF has two temperatures
        }
    }
    check.asPrinted = matchCount(printedRange, matches, all);
    if (library) {
        check.libraryAsPrinted = libraryAsPrinted(*library, table, printedRange);
        check.inverseCoefficients = inverseCoefficients(*library, table);
        check.roundTrip = roundTrip(*library, table, printedRange);
    }
    return check;
}

}  // namespace kelvora::cli
