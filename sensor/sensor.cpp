// SPDX-License-Identifier: MIT
// What every sensor does the same way around its family's formulas: units, the reference
// junction and the leads, range checks and their refusals, tolerance classes and spans.
#include <kelvora/sensor.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>
#include <string>

#include "common/offset_reading.h"
#include "sensor/family.h"
#include "sensor/messages.h"
#include "sensor/tolerance.h"

namespace kelvora {
namespace {

using sensor::Model;

// Every conversion runs through the Model a Sensor holds, which knows only °C and the bare signal.
// The helpers below reduce the options to one offset: a computed signal has it subtracted, a
// reading has it added back before the model inverts it. Units are converted on the way in and
// out, so range checks and formulas see °C alone. Calls for one value refuse bad input by
// throwing, while the spans with a junction per value write NaN for it; options that do not fit
// the sensor throw in both.
constexpr double kNotConverted = std::numeric_limits<double>::quiet_NaN();

// The reading a junction at `celsius` takes off. The tables are referred to 0 °C: a junction
// there takes nothing off, though type K's function gives 2e-9 mV at 0 °C.
double junctionSignalAt(const Model& model, double celsius) {
    return celsius == 0 ? 0 : model.signalAt(celsius);
}

// The reading from a 0 °C junction of `signal`, read with a junction that takes `offset` off:
// what signalRange says is taken stays taken.
double readingFromZero(const Model& model, double signal, double offset, Inverse inverse) {
    return withOffset(signal, offset, model.readings(inverse));
}

std::string unitSymbol(Unit unit) { return std::string(unitInfo(unit).csvSymbol); }

// t in `unit` as °C, refused with `quantity`'s words outside the range.
double celsiusWithin(const Model& model, double t, Unit unit, OutOfRange::Quantity quantity) {
    // The comparison is made in °C, but the exception carries t and both limits in the caller's
    // unit, so that a handler can show them as they are.
    const Limits range = model.temperatureRange();
    const double celsius = toCelsiusWithin(t, unit, range);
    if (range.contains(celsius)) return celsius;
    const char* what =
        quantity == OutOfRange::Quantity::Junction ? "the reference junction" : "the temperature";
    throw OutOfRange(sensor::outsideText(what, t, unit, model.name(), range), quantity, t,
                     {fromCelsius(range.low, unit), fromCelsius(range.high, unit)}, unit);
}

// Why `reading` (as given; `total` with the junction's signal `offset` added back) has no
// temperature by the options' inverse.
OutOfRange refusal(const Model& model, double reading, double total, double offset,
                   const Options& options) {
    // The cases go from the narrowest to the general one: a standard inverse with a range of its
    // own, then a reading at or below the fold, then plain out of range. The fold has to be tested
    // before the last case, whose text would not tell that such a reading has two temperatures.
    const sensor::Family& family = model.family();
    const std::string unit(family.signalUnit);
    const std::string name(model.name());
    const std::string junctionNote = options.junction ? " with the reference junction at " +
                                                            sensor::valueText(*options.junction) +
                                                            " " + unitSymbol(options.unit)
                                                      : "";
    const std::string leadsNote =
        options.leads ? " with " + sensor::valueText(addedResistance(*options.leads)) + " " + unit +
                            " of leads taken off"
                      : "";
    const std::string readingText = "the " + std::string(family.signalName) + " " +
                                    sensor::valueText(reading) + " " + unit + leadsNote;
    const Limits ends = model.readings(options.inverse);
    // The model's limits are shifted by the offset into what the caller's instrument reads. Leads
    // adding 2 Ω make the offset −2, so a low end of 18.52 Ω becomes 20.52 Ω.
    const Limits readings{ends.low - offset, ends.high - offset};
    const auto refused = [&](const std::string& what, Limits taken, bool lowEndTaken = true) {
        return OutOfRange(what, OutOfRange::Quantity::Signal, reading, taken, options.unit,
                          lowEndTaken);
    };
    if (options.inverse == Inverse::Standard && model.standardInverseOwnRange())
        return refused(readingText + " is outside the " + sensor::signalRangeText(readings, unit) +
                           " of " + name + "'s standard inverse" + junctionNote,
                       readings);
    const Limits range = model.temperatureRange();
    // The total is compared, not the reading as given, because the fold belongs to the model's own
    // signal, before any junction or leads. The final `false` marks the low limit as itself not
    // taken, in line with the `<=` here.
    if (const auto fold = model.fold();
        fold && options.inverse == Inverse::Exact && total <= fold->reading) {
        const std::string foldText = sensor::valueText(fold->reading) + " " + unit;
        return refused(readingText + junctionNote + " has two temperatures: type " + name + "'s " +
                           std::string(family.signalName) + " is at or below " + foldText +
                           " over " +
                           sensor::temperatureRangeText({range.low, fold->upTo}, options.unit) +
                           ", so it takes readings above " + foldText + " only",
                       {fold->reading - offset, readings.high}, false);
    }
    return refused(readingText + " is outside " + name + "'s " +
                       sensor::signalRangeText(readings, unit) + " (" +
                       sensor::temperatureRangeText(range, options.unit) + ")" + junctionNote,
                   readings);
}

// A junction given to a sensor without one is refused rather than ignored: the caller meant
// something that cannot be.
void requireJunction(const Model& model) {
    // Throws invalid_argument and not OutOfRange: no other value of the junction would help.
    if (!model.family().hasJunction)
        throw std::invalid_argument(std::string(model.name()) + " has no reference junction");
}

// Leads given to a sensor whose signal they do not add to are refused, as a junction is.
void requireLeads(const Model& model) {
    if (!model.takesLeads())
        throw std::invalid_argument(std::string(model.name()) + " has no lead wires to take off");
}

// What the options' leads add to the reading: 0 when not given.
double leadSignal(const Model& model, const Options& options) {
    // Returning before the check lets sensors without leads pass when no leads are given.
    if (!options.leads) return 0;
    requireLeads(model);
    return addedResistance(*options.leads);
}

// What a junction at options.junction takes off the signal: 0 when not given.
double junctionOffset(const Model& model, const Options& options) {
    // A junction has to lie within the sensor's own temperature range, as its signal comes from
    // the same function; it is read in options.unit, like the temperatures.
    if (!options.junction) return 0;
    requireJunction(model);
    return junctionSignalAt(model, celsiusWithin(model, *options.junction, options.unit,
                                                 OutOfRange::Quantity::Junction));
}

// What the options take off a sensor's signal: the junction's, less what the leads add.
double readingOffset(const Model& model, const Options& options) {
    // The two have opposite signs because a junction lowers the reading and leads raise it. For
    // 100 Ω behind leads adding 2 Ω the offset is −2: signal() gives 100 − (−2) = 102, and
    // temperature() takes 102 + (−2) = 100 back to the model.
    return junctionOffset(model, options) - leadSignal(model, options);
}

// What a span with a junction per value needs: a sensor with a junction, not given one in the
// options too, and as many values, junctions and places for the results.
void requireJunctionPerValue(const Model& model, const Options& options, std::size_t values,
                             std::size_t junctions, std::size_t out) {
    // Runs before the loops of the per-value overloads, which index three spans by the length of
    // the first and do not look at options.junction.
    if (options.junction)
        throw std::invalid_argument(
            "the reference junction is given once and per value: give it one way only");
    if (options.leads) requireLeads(model);
    sensor::requireEqualLengths(values, out);
    sensor::requireEqualLengths(junctions, out);
    requireJunction(model);
}

}  // namespace

Calibration fromAlphaDeltaBeta(double R0, double alpha, double delta, double beta) {
    return {R0, alpha * (1 + delta / 100), -alpha * delta / 1e4, -alpha * beta / 1e8};
}

// The first family to make the name wins, so the order of families() would decide between two that
// both know it. The platinum curves avoid this by turning down the window's own names.
std::optional<Sensor> Sensor::find(std::string_view name) {
    for (const sensor::Family* family : sensor::families())
        if (auto model = family->make(name)) return Sensor(std::move(model));
    return std::nullopt;
}

std::vector<Sensor> Sensor::all() {
    std::vector<Sensor> sensors;
    // The model made is not checked for null, so a family may list only names that its make()
    // accepts. The list need not be complete: find() also takes a "Pt300" that no curve lists.
    for (const sensor::Family* family : sensor::families())
        for (std::string_view name : family->names()) sensors.push_back(Sensor(family->make(name)));
    return sensors;
}

Sensor Sensor::calibrated(std::string_view name, Calibration coefficients) {
    // An unknown name passes this test on purpose and is refused by withCoefficients(), which has
    // the text for it.
    if (const std::optional<Sensor> standard = find(name);
        standard && !standard->takesCalibration())
        throw std::invalid_argument(std::string(name) +
                                    " has no Callendar–Van Dusen form to calibrate");
    // The order has to be that of the model's coefficientNames(), since the values are matched by
    // place alone.
    const double values[] = {coefficients.R0, coefficients.A, coefficients.B, coefficients.C};
    return withCoefficients(name, values);
}

Sensor Sensor::withCoefficients(std::string_view name, std::span<const double> values) {
    for (const sensor::Family* family : sensor::families()) {
        const std::shared_ptr<const Model> standard = family->make(name);
        if (!standard) continue;
        const std::vector<std::string_view> names = standard->coefficientNames();
        // Both halves are needed: a family may have the function while this type of it has no
        // coefficients, as the copper types show.
        if (names.empty() || !family->withCoefficients)
            throw std::invalid_argument(std::string(name) + " takes no coefficients");
        // Has to come before the copy below, which writes into a vector holding just the type's
        // own coefficients.
        if (values.size() > names.size())
            throw std::invalid_argument(std::string(name) + " takes " +
                                        std::to_string(names.size()) + " coefficients, not " +
                                        std::to_string(values.size()));
        // Those left off keep the type's own values.
        std::vector<double> set = standard->coefficientValues();
        // The family gets a full set whatever the caller gave, and calibratedModel() counts on
        // that when it reads four values unchecked. Giving only 100.02 for Pt100 changes R0 and
        // keeps the standard A, B and C.
        std::copy(values.begin(), values.end(), set.begin());
        return Sensor(family->withCoefficients(name, set));
    }
    throw std::invalid_argument(sensor::notASensorText(name));
}

// The view can point into the model, as ResistanceModel keeps its name in a string of its own, so
// it must not outlive that model.
std::string_view Sensor::name() const { return m_model->name(); }
std::string_view Sensor::signalName() const { return m_model->family().signalName; }
std::string_view Sensor::signalUnit() const { return m_model->family().signalUnit; }
std::string_view Sensor::sensitivityUnit() const { return m_model->family().sensitivityUnit; }
bool Sensor::hasJunction() const { return m_model->family().hasJunction; }
bool Sensor::takesLeads() const { return m_model->takesLeads(); }
bool Sensor::takesCalibration() const { return m_model->takesCalibration(); }
bool Sensor::isCalibrated() const { return m_model->isCalibrated(); }
std::optional<Calibration> Sensor::coefficients() const { return m_model->coefficients(); }
std::vector<std::string_view> Sensor::coefficientNames() const {
    return m_model->coefficientNames();
}
std::vector<double> Sensor::coefficientValues() const { return m_model->coefficientValues(); }
std::vector<std::string_view> Sensor::coefficientUnits() const {
    return m_model->coefficientUnits();
}
std::string_view Sensor::family() const { return m_model->family().kind; }

Limits Sensor::temperatureRange() const { return m_model->temperatureRange(); }
std::string_view Sensor::formulaSource() const { return m_model->source(); }

// Converts without refusing: a temperature outside the range is returned too, and the caller has
// to check it.
double Sensor::celsius(double t, Unit unit) const {
    return toCelsiusWithin(t, unit, m_model->temperatureRange());
}

// These ends are plain differences. Adding the offset back to one may round to just beyond what
// the model takes; takenSignalRange() settles that.
Limits Sensor::signalRange(const Options& options) const {
    const Limits ends = m_model->readings(options.inverse);
    const double offset = readingOffset(*m_model, options);
    return {ends.low - offset, ends.high - offset};
}

Limits Sensor::takenSignalRange(const Options& options) const {
    Limits range = signalRange(options);
    // The reading as temperature() adds the junction back to it, so that the same rounding decides.
    const double offset = readingOffset(*m_model, options);
    const auto taken = [&](double reading) {
        return m_model->takes(readingFromZero(*m_model, reading, offset, options.inverse),
                              options.inverse);
    };
    // Each end moves inward one representable double at a time until the model takes it. The low
    // end is settled first and the high end stops at it, so the limits never cross, even if no
    // reading between them is taken.
    while (range.low < range.high && !taken(range.low))
        range.low = std::nextafter(range.low, range.high);
    while (range.high > range.low && !taken(range.high))
        range.high = std::nextafter(range.high, range.low);
    return range;
}

// The junction's part alone: leads in the options are left out, and without a junction it is 0.
double Sensor::junctionSignal(const Options& options) const {
    return junctionOffset(*m_model, options);
}

double Sensor::signal(double t, const Options& options) const {
    const double celsius =
        celsiusWithin(*m_model, t, options.unit, OutOfRange::Quantity::Temperature);
    return m_model->signalAt(celsius) - readingOffset(*m_model, options);
}

// The offset comes first, so a junction or leads the sensor cannot have are reported before the
// reading is judged. takes() then guards temperatureAt(), and the refusal gets both the reading as
// given, for its text, and the total, for the fold.
double Sensor::temperature(double signal, const Options& options) const {
    const double offset = readingOffset(*m_model, options);
    const double total = readingFromZero(*m_model, signal, offset, options.inverse);
    if (!m_model->takes(total, options.inverse))
        throw refusal(*m_model, signal, total, offset, options);
    return fromCelsius(m_model->temperatureAt(total, options.inverse), options.unit);
}

// Neither junction nor leads changes the slope, as both only shift the signal. They are still
// checked, so that the same options are refused here as in signal() and temperature().
double Sensor::sensitivity(double t, const Options& options) const {
    if (options.junction) requireJunction(*m_model);
    if (options.leads) requireLeads(*m_model);
    const double celsius =
        celsiusWithin(*m_model, t, options.unit, OutOfRange::Quantity::Temperature);
    const double perCelsius = m_model->family().sensitivityScale * m_model->slopeAt(celsius);
    return perCelsius * differenceToCelsius(1.0, options.unit);
}

// Simulates an instrument that ignores the leads: the true signal at t plus their resistance, read
// back without correction. Leads adding 1 Ω to a Pt100 near 0 °C show about 2.6 °C too much. Close
// to the upper end of the range the raised signal may be beyond what temperature() takes, and then
// it throws.
double Sensor::leadError(double t, const Options& options) const {
    const double added = leadSignal(*m_model, options);
    if (added == 0) return 0;
    Options uncorrected = options;
    uncorrected.leads.reset();
    return temperature(signal(t, uncorrected) + added, uncorrected) - t;
}

std::vector<std::string_view> Sensor::toleranceClasses(Element element) const {
    return sensor::classNames(m_model->family().classes, {m_model->classKey(), name(), element});
}

Limits Sensor::toleranceRange(std::string_view cls, Element element) const {
    return sensor::toleranceRange(m_model->family().classes, {m_model->classKey(), name(), element},
                                  cls);
}

double Sensor::tolerance(double t, std::string_view cls, Unit unit, Element element) const {
    return differenceFromCelsius(
        sensor::toleranceAt(m_model->family().classes, {m_model->classKey(), name(), element}, cls,
                            t, unit),
        unit);
}

// tolerance() answers in `unit` while slopeAt() is per °C, so the width goes back to °C before the
// two are multiplied. The slope's absolute value keeps the result a width where the signal falls
// with temperature. sensitivityScale is left out, which keeps the result in the signal's unit.
double Sensor::signalTolerance(double t, std::string_view cls, Unit unit, Element element) const {
    const double degrees = differenceToCelsius(tolerance(t, cls, unit, element), unit);
    const double celsius = celsiusWithin(*m_model, t, unit, OutOfRange::Quantity::Temperature);
    return degrees * std::abs(m_model->slopeAt(celsius));
}

std::vector<Element> Sensor::elements() const {
    return sensor::classElements(m_model->family().classes, m_model->classKey());
}

void Sensor::signal(std::span<const double> t, std::span<double> out,
                    const Options& options) const {
    const double offset = readingOffset(*m_model, options);
    sensor::requireEqualLengths(t.size(), out.size());
    // Values already in °C go to the model straight from the caller's span, with no pass to
    // convert them.
    if (options.unit == Unit::Celsius) return m_model->signalsAt(t, offset, out);
    const Limits range = m_model->temperatureRange();
    // Here out doubles as the buffer for the converted temperatures, so signalsAt() has to work
    // with the same span as input and output.
    for (std::size_t i = 0; i < t.size(); ++i) out[i] = toCelsiusWithin(t[i], options.unit, range);
    m_model->signalsAt(out, offset, out);
}

void Sensor::signal(std::span<const double> t, std::span<const double> junctions,
                    std::span<double> out, const Options& options) const {
    requireJunctionPerValue(*m_model, options, t.size(), junctions.size(), out.size());
    const Limits range = m_model->temperatureRange();
    // Inputs at i are read before out[i] is written, so out may be the very span of t or of
    // junctions. A value or junction outside the range costs only its own place.
    for (std::size_t i = 0; i < t.size(); ++i) {
        const double celsius = toCelsiusWithin(t[i], options.unit, range);
        const double junction = toCelsiusWithin(junctions[i], options.unit, range);
        out[i] = range.contains(celsius) && range.contains(junction)
                     ? m_model->signalAt(celsius) - junctionSignalAt(*m_model, junction)
                     : kNotConverted;
    }
}

void Sensor::temperature(std::span<const double> signal, std::span<double> out,
                         const Options& options) const {
    const double offset = readingOffset(*m_model, options);
    sensor::requireEqualLengths(signal.size(), out.size());
    // The model fills out in °C; other units take a second pass over the results.
    m_model->temperaturesAt(signal, offset, options.inverse, out);
    if (options.unit != Unit::Celsius)
        for (double& t : out) t = fromCelsius(t, options.unit);
}

void Sensor::temperature(std::span<const double> signal, std::span<const double> junctions,
                         std::span<double> out, const Options& options) const {
    requireJunctionPerValue(*m_model, options, signal.size(), junctions.size(), out.size());
    const Limits range = m_model->temperatureRange();
    for (std::size_t i = 0; i < signal.size(); ++i) {
        const double junction = toCelsiusWithin(junctions[i], options.unit, range);
        // A junction outside the range makes the offset NaN instead of ending the loop. That NaN
        // has to carry through the sum and be turned down by takes(), which is what puts NaN in
        // this place.
        const double offset =
            range.contains(junction) ? junctionSignalAt(*m_model, junction) : kNotConverted;
        const double total = readingFromZero(*m_model, signal[i], offset, options.inverse);
        out[i] = m_model->takes(total, options.inverse)
                     ? fromCelsius(m_model->temperatureAt(total, options.inverse), options.unit)
                     : kNotConverted;
    }
}

}  // namespace kelvora
