// SPDX-License-Identifier: MIT
#include "app/cli/nist_check.h"

#include <kelvora/kelvora.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

#include "common/fixed_format.h"
#include "thermocouple/thermocouple_conversion.h"
#include "ui/memory/memory_controls.h"

namespace kelvora::cli {
namespace {

constexpr double kInfinity = std::numeric_limits<double>::infinity();

Figure emptyFigure(Limits range, Limits band) { return {range, 0, kInfinity, -kInfinity, band}; }

void add(Figure& figure, double value) {
    ++figure.points;
    figure.lowest = std::min(figure.lowest, value);
    figure.highest = std::max(figure.highest, value);
}

}  // namespace

bool Figure::within() const {
    if (points == 0) return false;  // nothing was checked
    if (bandDecimals < 0) return lowest >= band.low && highest <= band.high;
    const double scale = std::pow(10.0, bandDecimals);
    const auto atBandDigit = [scale](double value) { return std::llround(value * scale); };
    return atBandDigit(lowest) >= atBandDigit(band.low) &&
           atBandDigit(highest) <= atBandDigit(band.high);
}

bool TypeCheck::within() const {
    return asPrinted.within() && exact.within() &&
           std::all_of(inverse.begin(), inverse.end(), [](const Figure& f) { return f.within(); });
}

TypeCheck checkAgainstNist(const thermocouple::ThermocoupleType& type, const NistTable& table) {
    thermocouple::ThermocoupleEngine engine;
    ui::RecordingMessageBox messages;
    const std::optional<Sensor> library = Sensor::find(type.letter);
    const Limits printedRange{double(table.points.front().t), double(table.points.back().t)};
    const double all = double(table.points.size());

    TypeCheck check{type.letter,
                    emptyFigure(printedRange, {all, all}),
                    {},
                    emptyFigure(printedRange, {0, kExactInverseTolerance})};
    for (const NistSubrange& subrange : table.subranges) {
        check.inverse.push_back(emptyFigure(subrange.temperature, subrange.band));
        check.inverse.back().bandDecimals = subrange.bandDecimals;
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
    check.asPrinted.points = table.points.size();
    check.asPrinted.lowest = check.asPrinted.highest = double(matches);
    return check;
}

}  // namespace kelvora::cli
