// SPDX-License-Identifier: MIT
#include <kelvora/thermocouple.h>

#include <cmath>
#include <limits>
#include <string>

#include "common/solve.h"
#include "sensor/messages.h"
#include "sensor/solvable_readings.h"
#include "sensor/tolerance.h"
#include "thermocouple/reference_function.h"
#include "thermocouple/thermocouple_catalogue.h"

namespace kelvora {
namespace {

using thermocouple::kThermocoupleTypes;
using thermocouple::referenceEmf;
using thermocouple::ThermocoupleType;

// Converts between temperature and EMF for one row of the thermocouple table, and gives the slope
// and tolerances at a temperature. Temperatures arrive in the caller's unit and go to °C before
// the reference function sees them. The reference function counts from a 0 °C junction, so emf
// takes the junction's own EMF off its result, while temperature adds it to the reading before
// inverting. For a value out of range the single conversions throw OutOfRange, while the span
// versions write NaN at that place and go on.
constexpr double kNotConverted = std::numeric_limits<double>::quiet_NaN();

// Type B's EMF is at or below 0 mV from 0 °C up to here (its minimum, −0.00258 mV, lies at
// 21.02 °C; it crosses 0 mV again at 42.1321 °C), so a reading at or below 0 mV has two
// temperatures.
constexpr double kTypeBNonPositiveUpTo = 42.13;  // °C

// The index is not checked here: find turns a negative one into nullopt, and all stays below the
// table's size.
const ThermocoupleType& row(int index) { return kThermocoupleTypes[std::size_t(index)]; }

double emfAt(const ThermocoupleType& type, double celsius) {
    return referenceEmf(*type.coefficients, celsius);
}

// The readings from a 0 °C junction that `inverse` takes, by their ends: the standard inverse's
// own, or E over the whole range.
Limits inverseReadings(const ThermocoupleType& type, Inverse inverse) {
    if (inverse == Inverse::Standard) return type.emf;
    // The two ends bound E only where it does not dip between them. Type B's does, just above 0
    // °C, which is why hasTemperature has its own rule for it.
    return {emfAt(type, type.temperature.low), emfAt(type, type.temperature.high)};
}

// Whether `e` mV (from a 0 °C junction) has one temperature by the chosen inverse, whose
// readings are `readings` (inverseReadings).
bool hasTemperature(const ThermocoupleType& type, Limits readings, double e, Inverse inverse) {
    // The standard inverse keeps to its stated limits, with no allowance for rounding at the ends.
    if (inverse == Inverse::Standard) return readings.contains(e);
    // Comes before the range test, whose allowance would let in a reading of 0 mV or slightly
    // less.
    if (type.letter == "B" && e <= 0) return false;
    return sensor::solvableReadings(readings).contains(e);
}

// Why `e` mV has no temperature: `reading` and the junction are what the caller gave.
std::string refusal(const ThermocoupleType& type, double e, double reading, double junctionEmf,
                    std::optional<double> junction, Inverse inverse, Unit unit) {
    const std::string name(type.letter);
    const std::string junctionNote = junction ? " with the reference junction at " +
                                                    sensor::valueText(*junction) + " " +
                                                    std::string(unitInfo(unit).csvSymbol)
                                              : "";
    const std::string readingText = "the EMF " + sensor::valueText(reading) + " mV";
    const Limits range = type.temperature;
    const Limits ends = inverseReadings(type, inverse);
    // Takes the junction's EMF off again, so that the message gives limits the caller can compare
    // with the reading: 0 to 50 mV with a junction worth 1 mV is shown as −1 to 49 mV.
    const Limits readings{ends.low - junctionEmf, ends.high - junctionEmf};
    // Decided before the type B case, because the two-temperature rule applies to the exact
    // inverse alone.
    if (inverse == Inverse::Standard) {
        return readingText + " is outside the " + sensor::signalRangeText(readings, "mV") + " of " +
               name + "'s standard inverse" + junctionNote;
    }
    if (type.letter == "B" && e <= 0)
        return readingText + junctionNote + " has two temperatures: type B's EMF is at or " +
               "below 0 mV over " +
               sensor::temperatureRangeText({range.low, kTypeBNonPositiveUpTo}, unit) +
               ", so it takes readings above 0 mV only";
    return readingText + " is outside " + name + "'s " + sensor::signalRangeText(readings, "mV") +
           " (" + sensor::temperatureRangeText(range, unit) + ")" + junctionNote;
}

// The temperature in °C of `e` mV from a 0 °C junction, the refusal checked before.
double inverseAt(const ThermocoupleType& type, double e, Inverse inverse) {
    // Needed for both inverses: it is the standard one's answer, and the exact one hands it to the
    // solver with the bracket.
    const double standard = thermocouple::referenceTemperature(*type.coefficients, e);
    if (inverse == Inverse::Standard) return standard;
    // The bracket is the type's whole range, so e must have passed hasTemperature first; otherwise
    // E − e need not change sign between the ends.
    const Limits range = type.temperature;
    // Type B's bracket starts at 0 °C, where E − e is below 0 as everywhere up to 42.14 °C.
    return solveBracketed([&type, e](double t) { return emfAt(type, t) - e; }, range.low,
                          range.high, standard, kExactInverseTolerance);
}

// The single and span emf, seebeck and junctionEmf all convert through here, and test the range on
// the °C value it returns.
double celsiusIn(const ThermocoupleType& type, double t, Unit unit) {
    return toCelsiusWithin(t, unit, type.temperature);
}

}  // namespace

std::optional<Thermocouple> Thermocouple::find(std::string_view letter) {
    const int index = thermocouple::findThermocoupleIndex(letter);
    if (index < 0) return std::nullopt;
    return Thermocouple(index);
}

std::vector<Thermocouple> Thermocouple::all() {
    std::vector<Thermocouple> types;
    // Types come out in the table's order.
    for (int i = 0; i < int(kThermocoupleTypes.size()); ++i) types.push_back(Thermocouple(i));
    return types;
}

std::string_view Thermocouple::name() const { return row(m_index).letter; }

Limits Thermocouple::temperatureRange() const { return row(m_index).temperature; }

double Thermocouple::celsius(double t, Unit unit) const { return celsiusIn(row(m_index), t, unit); }

// These are the exact inverse's limits from a 0 °C junction; standardEmfRange gives the standard
// inverse's, which may differ.
Limits Thermocouple::emfRange() const { return inverseReadings(row(m_index), Inverse::Exact); }

Limits Thermocouple::standardEmfRange() const { return row(m_index).emf; }

Limits Thermocouple::readingRange(std::optional<double> junction, Inverse inverse,
                                  Unit unit) const {
    const Limits ends = inverseReadings(row(m_index), inverse);
    const double offset = junctionEmf(junction, unit);
    // A junction with a positive EMF moves both limits down by that amount, as the instrument
    // reads that much less.
    return {ends.low - offset, ends.high - offset};
}

double Thermocouple::junctionEmf(std::optional<double> junction, Unit unit) const {
    // No junction given means one at 0 °C, which adds nothing.
    if (!junction) return 0;
    const ThermocoupleType& type = row(m_index);
    const double celsius = celsiusIn(type, *junction, unit);
    // The junction is held to the type's own temperature range, since its EMF comes from the same
    // reference function.
    if (!type.temperature.contains(celsius))
        throw OutOfRange(sensor::outsideText("the reference junction", *junction, unit, type.letter,
                                             type.temperature));
    // The tables are referred to 0 °C: a junction there takes nothing off, though type K's
    // function gives 2e-9 mV at 0 °C.
    return celsius == 0 ? 0 : emfAt(type, celsius);
}

double Thermocouple::emf(double t, std::optional<double> junction, Unit unit) const {
    const ThermocoupleType& type = row(m_index);
    const double celsius = celsiusIn(type, t, unit);
    if (!type.temperature.contains(celsius))
        throw OutOfRange(
            sensor::outsideText("the temperature", t, unit, type.letter, type.temperature));
    // t and the junction share one unit. With no junction this is the reference EMF itself.
    return emfAt(type, celsius) - junctionEmf(junction, unit);
}

double Thermocouple::temperature(double e, std::optional<double> junction, Inverse inverse,
                                 Unit unit) const {
    const ThermocoupleType& type = row(m_index);
    const double offset = junctionEmf(junction, unit);
    // The sum is what the same thermocouple would give from a 0 °C junction. For type K, 3.096 mV
    // with the junction at 25 °C (1.000 mV) is inverted as 4.096 mV, about 100 °C.
    const double total = e + offset;
    // The test uses the total, while the refusal also gets e and the offset, to report the reading
    // as the caller gave it.
    if (!hasTemperature(type, inverseReadings(type, inverse), total, inverse))
        throw OutOfRange(refusal(type, total, e, offset, junction, inverse, unit));
    return fromCelsius(inverseAt(type, total, inverse), unit);
}

double Thermocouple::seebeck(double t, Unit unit) const {
    const ThermocoupleType& type = row(m_index);
    const double celsius = celsiusIn(type, t, unit);
    if (!type.temperature.contains(celsius))
        throw OutOfRange(
            sensor::outsideText("the temperature", t, unit, type.letter, type.temperature));
    const double microvoltsPerCelsius =
        1000 * thermocouple::referenceSlope(*type.coefficients, celsius);
    // Rescales from one °C to one degree of the caller's unit: where that degree is 5/9 °C, 36 µV
    // per °C becomes 20 µV.
    return microvoltsPerCelsius * differenceToCelsius(1.0, unit);
}

std::vector<std::string_view> Thermocouple::toleranceClasses() const {
    return sensor::classNames(sensor::kThermocoupleClasses, name());
}

Limits Thermocouple::toleranceRange(std::string_view cls) const {
    return sensor::toleranceRange(sensor::kThermocoupleClasses, name(), name(), cls);
}

double Thermocouple::tolerance(double t, std::string_view cls, Unit unit) const {
    // toleranceAt takes t in the caller's unit, but its result is a difference in °C. It is
    // converted as a difference, so no zero offset enters.
    return differenceFromCelsius(
        sensor::toleranceAt(sensor::kThermocoupleClasses, name(), name(), cls, t, unit), unit);
}

double Thermocouple::emfTolerance(double t, std::string_view cls, Unit unit) const {
    // Both factors are brought back to °C before they are multiplied, so the result in mV does not
    // depend on the unit.
    const double degrees = differenceToCelsius(tolerance(t, cls, unit), unit);
    // The slope's sign is dropped because a tolerance is a width, and the division by 1000 turns
    // µV into mV: 1.5 °C at 40 µV/°C is 0.06 mV.
    return degrees * std::abs(seebeck(t, unit) / differenceToCelsius(1.0, unit)) / 1000;
}

void Thermocouple::emf(std::span<const double> t, std::span<double> out,
                       std::optional<double> junction, Unit unit) const {
    const ThermocoupleType& type = row(m_index);
    // Worked out once for all points. A junction out of range still throws here, before anything
    // is written to out.
    const double offset = junctionEmf(junction, unit);
    sensor::requireEqualLengths(t.size(), out.size());
    for (std::size_t i = 0; i < t.size(); ++i) {
        const double celsius = celsiusIn(type, t[i], unit);
        // Each t[i] is read before out[i] is written, so both spans may be the same array.
        out[i] = type.temperature.contains(celsius) ? emfAt(type, celsius) - offset : kNotConverted;
    }
}

void Thermocouple::temperature(std::span<const double> e, std::span<double> out,
                               std::optional<double> junction, Inverse inverse, Unit unit) const {
    const ThermocoupleType& type = row(m_index);
    const double offset = junctionEmf(junction, unit);
    sensor::requireEqualLengths(e.size(), out.size());
    // Also computed once: for the exact inverse it takes two evaluations of the reference
    // function, which would otherwise be repeated for each reading.
    const Limits readings = inverseReadings(type, inverse);
    for (std::size_t i = 0; i < e.size(); ++i) {
        const double total = e[i] + offset;
        // The same test as in the single conversion, so a reading that throws there becomes NaN
        // here, type B's at or below 0 mV included.
        out[i] = hasTemperature(type, readings, total, inverse)
                     ? fromCelsius(inverseAt(type, total, inverse), unit)
                     : kNotConverted;
    }
}

}  // namespace kelvora
