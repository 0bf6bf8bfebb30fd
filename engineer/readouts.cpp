// SPDX-License-Identifier: MIT
#include "engineer/readouts.h"

#include <algorithm>
#include <cctype>

#include "common/fill_text.h"
#include "common/fixed_format.h"
#include "common/number_text.h"
#include "engineer/engineer_texts.h"
#include "engineer/number_texts.h"

namespace kelvora::engineer {
namespace {

// Turns results, tolerances and refused input into the sentences and captions the window shows.
// The functions keep no state between calls: they round numbers to the decimals set here and fill
// them into text templates. Temperatures passed along with a sensor are in that sensor's unit,
// while calibration and class ranges arrive in °C and are converted first. Functions that refuse
// input take the library's exception from the caller and quote the text as typed. Those that ask
// the sensor for a value catch OutOfRange themselves and return either an empty string or a
// sentence that gives the permitted range.
constexpr int kDecimals = 2;         // of temperatures, as "0.00"
constexpr int kSignalDecimals = 3;   // of mV and Ω, as "0.000"
constexpr int kSeebeckDecimals = 2;  // µV per degree
constexpr int kSlopeDecimals = 4;    // Ω per degree

// The limits must be in °C. They are converted before rounding, so that the inward rounding
// applies to the numbers shown.
std::string temperatureRangeText(Limits celsius, Unit unit) {
    return rangeText(convertTemperatures(celsius, Unit::Celsius, unit), kDecimals,
                     TrailingZeros::Dropped);
}

std::string_view symbol(Unit unit) { return unitInfo(unit).symbol; }

}  // namespace

// The phrase is returned untranslated, because table headings need its source text while messages
// translate it.
Phrase signalCaption(bool thermocouple) { return thermocouple ? kEmfCaption : kResistanceCaption; }

std::string classCaption(std::string_view cls) {
    return fillText(translated(kClassName), {{"class", cls}});
}

// Nothing means the setting is a usable number; every other kind of reading gives a sentence to
// show.
std::optional<std::string> settingProblem(const Reading& setting, std::string_view what) {
    switch (setting.kind) {
        case Reading::Kind::Number:
            return std::nullopt;
        case Reading::Kind::Unfinished:
            return fillText(translated(kUnfinished), {{"what", what}, {"text", setting.text}});
        case Reading::Kind::Empty: {
            // A caption that ends in a Latin name, 校准系数 R0, stands apart from what follows.
            const bool latin =
                !what.empty() && std::isalnum(static_cast<unsigned char>(what.back()));
            // 校准系数 R0 ends in the digit 0 and gets a blank. A Chinese caption ends in a UTF-8 byte
            // above 0x7F, which is no letter or digit in the C locale, so it gets none. The cast
            // above is needed because isalnum is undefined for negative values other than EOF.
            return fillText(translated(kEmptySetting),
                            {{"what", std::string(what) + (latin ? " " : "")}});
        }
        case Reading::Kind::NotANumber:
            break;
    }
    return fillText(translated(kNotANumber), {{"what", what}, {"text", setting.text}});
}

// Unit and range both come from the exception and so belong together; no conversion is made here,
// unlike in temperatureRangeText.
std::string temperatureRefusal(std::string_view what, std::string_view typed,
                               const OutOfRange& refused, std::string_view type) {
    return fillText(translated(kOutsideRange),
                    {{"what", what},
                     {"value", typed},
                     {"unit", symbol(refused.unit())},
                     {"type", type},
                     {"range", rangeText(refused.range(), kDecimals, TrailingZeros::Dropped)}});
}

// The sensor's junction number chooses the sentence, while the text in `junction` is what gets
// quoted. The two must therefore stand for the same temperature, as PastedColumn::reason ensures
// through withJunction.
std::string signalRefusal(const ChosenSensor& sensor, std::string_view typed,
                          const OutOfRange& refused, std::string_view junction) {
    const bool thermocouple = sensor.hasJunction();
    const std::string range = rangeText(refused.range(), kSignalDecimals, TrailingZeros::Kept);
    return fillText(
        sensor.junction() == 0 ? translated(kOutsideRange) : translated(kOutsideRangeWithJunction),
        {{"what", translated(signalCaption(thermocouple))},
         {"value", typed},
         {"unit", sensor.sensor().signalUnit()},
         {"type", sensor.name()},
         {"junction", junction},
         {"temperatureUnit", symbol(sensor.unit())},
         {"range", range}});
}

std::string familyCaption(std::string_view family) {
    for (const FamilyCaption& row : kFamilyCaptions)
        if (row.family == family) return translated(row.caption);
    // A family without a caption of its own is shown under the name it came with.
    return std::string(family);
}

// The function takes no unit because coefficients stay per degree Celsius whatever unit the window
// shows. Only the first °C is replaced, and a text without one comes back unchanged.
std::string coefficientUnitText(std::string_view unit) {
    std::string text(unit);
    constexpr std::string_view kLibraryCelsius = "°C";
    if (const std::size_t at = text.find(kLibraryCelsius); at != std::string::npos)
        text.replace(at, kLibraryCelsius.size(), symbol(Unit::Celsius));
    return text;
}

// `names` and `typed` run in parallel, and the refused coefficient must be among the names, since
// its position picks the typed text. `range` is in °C, `unit` is the one to show, and `falls` says
// whether the curve has to fall rather than rise. The tests go from special to general, so their
// order matters.
std::string calibrationRefusal(const CalibrationRefused& refused,
                               const std::vector<std::string_view>& names,
                               const std::vector<Reading>& typed, Unit unit, Limits range,
                               bool falls) {
    using Reason = CalibrationRefused::Reason;
    const auto named = std::find(names.begin(), names.end(), refused.coefficient());
    const std::string& value = typed[std::size_t(named - names.begin())].text;
    const bool resistance = refused.coefficient() == "R0";
    // This sentence names the coefficient only and quotes no value.
    if (refused.reason() == Reason::NotFinite)
        return fillText(translated(kCoefficientNotFinite),
                        {{"coefficient", refused.coefficient()}});
    if (refused.reason() == Reason::NotPositive)
        return fillText(translated(kR0NotPositive), {{"value", value}});
    // The fixed bounds of R0 are quoted only for a curve that must rise. A falling one goes on to
    // the next test, which gives no range.
    if (refused.reason() == Reason::OutOfBounds && resistance && !falls)
        return fillText(translated(kR0OutOfBounds),
                        {{"value", value},
                         {"range", rangeText(kCalibrationR0, kDecimals, TrailingZeros::Dropped)}});
    if (refused.reason() == Reason::OutOfBounds)
        return fillText(translated(resistance ? kResistanceOutOfBounds : kRangeEndRefused),
                        {{"coefficient", refused.coefficient()}, {"value", value}});
    // Flatness is reported for the whole range, so no single temperature is named, unlike in the
    // last sentence below.
    if (refused.reason() == Reason::TooFlat)
        return fillText(translated(kTooFlat), {{"coefficient", refused.coefficient()},
                                               {"value", value},
                                               {"range", temperatureRangeText(range, unit)},
                                               {"unit", symbol(unit)}});
    // Overflow is the fallback: a Reason not tested in this function would be reported as one.
    const std::string reason = refused.reason() == Reason::Falls   ? translated(kFalls)
                               : refused.reason() == Reason::Rises ? translated(kRises)
                               : refused.reason() == Reason::NotAboveZero
                                   ? translated(kNotAboveZero)
                                   : translated(kOverflows);
    // refused.at() is in °C and is converted, so that the temperature of the fault and the range
    // appear in the same unit.
    return fillText(
        translated(kCalibrationFault),
        {{"coefficient", refused.coefficient()},
         {"value", value},
         {"t", shortText(convertTemperature(refused.at(), Unit::Celsius, unit), kDecimals)},
         {"unit", symbol(unit)},
         {"reason", reason},
         {"range", temperatureRangeText(range, unit)},
         {"must", falls ? translated(kFalls) : translated(kRisesAboveZero)}});
}

// A resistance slope needs the finer format: 0.3851 Ω per degree would read 0.39 with the two
// decimals used for thermocouples.
std::string sensitivityText(const ChosenSensor& sensor, double t) {
    const bool thermocouple = sensor.hasJunction();
    try {
        return fillText(thermocouple ? kEmfSensitivity : kResistanceSensitivity,
                        {{"value", formatFixed(sensor.slope(t),
                                               thermocouple ? kSeebeckDecimals : kSlopeDecimals)},
                         {"unit", symbol(sensor.unit())}});
    } catch (const OutOfRange&) {
        return {};  // an inverse's result a hair beyond the forward function's range
    }
}

std::string toleranceText(const ChosenSensor& sensor, double t, std::optional<std::string_view> cls,
                          Element element) {
    // Returning here also makes every later use of *cls valid.
    if (!cls) return fillText(translated(kNoClass), {{"type", sensor.name()}});
    const Unit unit = sensor.unit();
    try {
        // Both tolerances are computed inside the try, so a refusal of either one leads to the
        // sentence about the class's range.
        return fillText(
            translated(kTolerance),
            {{"degrees", formatFixed(sensor.tolerance(t, *cls, element), kDecimals)},
             {"unit", symbol(unit)},
             {"signal", formatFixed(sensor.signalTolerance(t, *cls, element), kSignalDecimals)},
             {"signalUnit", sensor.sensor().signalUnit()}});
    } catch (const OutOfRange&) {
        // The permitted range is that of the class and element, which may differ from the sensor's
        // own, so it is asked for separately and converted from °C.
        return fillText(translated(kOutsideClass),
                        {{"t", formatTemperature(t)},
                         {"unit", symbol(unit)},
                         {"class", classCaption(*cls)},
                         {"range", temperatureRangeText(sensor.classRange(*cls, element), unit)}});
    }
}

// An empty result means the error cannot be computed at this temperature; callers must expect it.
std::string leadErrorText(const ChosenSensor& sensor, double t, Inverse inverse,
                          const Leads& leads) {
    try {
        return fillText(translated(kLeadError),
                        {{"error", formatTemperature(sensor.leadError(t, inverse, leads))},
                         {"unit", symbol(sensor.unit())}});
    } catch (const OutOfRange&) {
        return {};
    }
}

std::string leadRefusal(std::string_view what, std::string_view typed) {
    return fillText(translated(kLeadNegative), {{"what", what}, {"value", typed}});
}

// Nothing is recomputed or checked: `t` and `signal` must already be a matching pair in the
// sensor's units.
std::string pointText(const ChosenSensor& sensor, double t, double signal) {
    return fillText(translated(kPointValues), {{"t", formatTemperature(t)},
                                               {"unit", symbol(sensor.unit())},
                                               {"signal", formatSignal(signal)},
                                               {"signalUnit", sensor.sensor().signalUnit()}});
}

}  // namespace kelvora::engineer
