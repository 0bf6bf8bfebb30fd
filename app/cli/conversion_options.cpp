#include "app/cli/conversion_options.h"

#include <cmath>

#include "app/cli/printable.h"
#include "common/field_value.h"
#include "common/fixed_format.h"
#include "common/solve.h"
#include "rtd/rtd_messages.h"
#include "rtd/rtd_types.h"
#include "rtd/temperature_search.h"
#include "thermocouple/thermocouple_catalogue.h"

namespace kelvora::cli {
namespace {

constexpr double kExactTolerance = 1e-9;  // of the forward value's unit: mV or Ω

using thermocouple::ThermocoupleEngine;
using thermocouple::ThermocoupleType;

// E(t) in mV of `type`, from the set its loader picks for t.
double emfAt(const ThermocoupleType& type, double t) {
    ThermocoupleEngine engine;
    engine.registers().ConvertDirection = "t2e";
    engine.load(*type.coefficients, static_cast<float>(t));
    return (engine.*type.emfAt)(t);
}

// t(E) in °C by the standard's inverse polynomial.
double inverseAt(const ThermocoupleType& type, double e) {
    ThermocoupleEngine engine;
    engine.registers().ConvertDirection = "e2t";
    engine.load(*type.coefficients, static_cast<float>(e));
    return engine.GetTe(e);
}

const char* const kOrdinals[] = {"1st", "2nd", "3rd", "4th"};

}  // namespace

double toCelsius(double value, Unit unit) {
    switch (unit) {
        case Unit::Fahrenheit:
            return (value - 32) * 5 / 9;
        case Unit::Kelvin:
            return value - 273.15;
        case Unit::Celsius:
            break;
    }
    return value;
}

double fromCelsius(double celsius, Unit unit) {
    switch (unit) {
        case Unit::Fahrenheit:
            return celsius * 9 / 5 + 32;
        case Unit::Kelvin:
            return celsius + 273.15;
        case Unit::Celsius:
            break;
    }
    return celsius;
}

const UnitInfo& unitInfo(Unit unit) {
    for (const UnitInfo& info : kUnits)
        if (info.unit == unit) return info;
    return kUnits[0];
}

std::string parseUnit(std::string_view text, Unit& unit) {
    for (const UnitInfo& info : kUnits)
        if (info.letter == text) {
            unit = info.unit;
            return {};
        }
    return "--unit takes C, F or K";
}

std::string parseCalibration(std::string_view text, rtd::RtdCoefficients& calibration) {
    double numbers[4];
    for (int i = 0; i < 4; ++i) {
        const std::size_t comma = text.find(',');
        const std::string_view number = text.substr(0, comma);
        if (!readsWhole(number) || !std::isfinite(fieldValue(number)))
            return "--cvd: the " + std::string(kOrdinals[i]) + " number '" + printable(number) +
                   "' is not a number (R0,A,B,C)";
        numbers[i] = fieldValue(number);
        if (i < 3 && comma == std::string_view::npos)
            return "--cvd takes four numbers, R0,A,B,C; there are " + std::to_string(i + 1);
        text = comma == std::string_view::npos ? std::string_view{} : text.substr(comma + 1);
    }
    if (!text.empty()) return "--cvd takes four numbers, R0,A,B,C; there are more";
    if (numbers[0] <= 0) return "--cvd: the 1st number, R0, must be above 0";
    calibration = {numbers[0], numbers[1], numbers[2], numbers[3], rtd::FormulaForm::Platinum};
    return {};
}

bool takeOption(const std::vector<std::string>& args, std::size_t& i, ConversionOptions& options,
                std::string& problem) {
    const std::string& name = args[i];
    if (name == "--exact") {
        options.exact = true;
        ++i;
        return true;
    }
    if (name != "--cj" && name != "--unit" && name != "--cvd") return false;
    if (i + 1 == args.size()) {
        problem = name + " needs a value";
        return true;
    }
    const std::string& value = args[i + 1];
    i += 2;
    if (name == "--unit") {
        problem = parseUnit(value, options.unit);
    } else if (name == "--cvd") {
        rtd::RtdCoefficients calibration{};
        problem = parseCalibration(value, calibration);
        options.calibration = calibration;
    } else if (!readsWhole(value) || !std::isfinite(fieldValue(value))) {
        problem = "--cj takes a temperature, not '" + printable(value) + "'";
    } else {
        options.referenceJunction = fieldValue(value);
    }
    return true;
}

std::string checkFit(const ConversionOptions& options, std::string_view type) {
    if (options.referenceJunction && thermocouple::findThermocoupleIndex(type) < 0)
        return "--cj is for thermocouples only";
    if (options.calibration) {
        const int index = rtd::findRtdType(type);
        if (index < 0 || rtd::kRtdTypes[index].group->form != rtd::FormulaForm::Platinum)
            return "--cvd is for the platinum types only";
    }
    return {};
}

OptionConverter::OptionConverter(std::string_view type, bool fromTemperature,
                                 ConversionOptions options, ui::MessageBox& messages)
    : m_thermocouple(thermocouple::findThermocoupleIndex(type)),
      m_rtd(rtd::findRtdType(type)),
      m_fromTemperature(fromTemperature),
      m_options(options),
      m_messages(messages) {}

std::string OptionConverter::convert(std::string_view text) {
    // As the panels read their fields: an empty thermocouple field or resistance converts
    // nothing, an empty resistance-thermometer temperature reads 0.
    if (text.empty() && (m_thermocouple >= 0 || !m_fromTemperature)) return {};
    const double value = fieldValue(text);
    if (m_thermocouple >= 0)
        return m_fromTemperature ? thermocoupleEmf(toCelsius(value, m_options.unit))
                                 : thermocoupleTemperature(value);
    return m_fromTemperature ? rtdResistance(toCelsius(value, m_options.unit))
                             : rtdTemperature(value);
}

// E(t) − E(T): what the thermocouple shows with its reference junction at T.
std::string OptionConverter::thermocoupleEmf(double t) {
    const ThermocoupleType& type = thermocouple::kThermocoupleTypes[m_thermocouple];
    const double junction =
        m_options.referenceJunction ? toCelsius(*m_options.referenceJunction, m_options.unit) : 0;
    if (!type.temperature.contains(t) || !type.temperature.contains(junction)) {
        m_messages.show(thermocouple::kOutOfRangeMessage, thermocouple::kTemperatureWarningTitle);
        return {};
    }
    const double e = emfAt(type, t) - (m_options.referenceJunction ? emfAt(type, junction) : 0);
    return formatSignal(e);
}

// The t whose E(t) is the reading plus E(T).
std::string OptionConverter::thermocoupleTemperature(double reading) {
    const ThermocoupleType& type = thermocouple::kThermocoupleTypes[m_thermocouple];
    double e = reading;
    if (m_options.referenceJunction) {
        const double junction = toCelsius(*m_options.referenceJunction, m_options.unit);
        if (!type.temperature.contains(junction)) {
            m_messages.show(thermocouple::kOutOfRangeMessage,
                            thermocouple::kTemperatureWarningTitle);
            return {};
        }
        e += emfAt(type, junction);
    }
    if (thermocouple::isIgnoredReading(type, e)) return {};
    if (!type.emf.contains(e)) {
        m_messages.show(thermocouple::kOutOfRangeMessage, type.emfWarningTitle);
        return {};
    }
    double t = inverseAt(type, e);
    if (m_options.exact)
        t = solveBracketed([&](double x) { return emfAt(type, x) - e; }, type.temperature.low,
                           type.temperature.high, t, kExactTolerance);
    return formatTemperature(fromCelsius(t, m_options.unit));
}

rtd::RtdCoefficients OptionConverter::rtdCoefficients() const {
    const rtd::RtdType& type = rtd::kRtdTypes[m_rtd];
    return m_options.calibration.value_or(rtd::RtdCoefficients{
        double(type.R0), type.group->A, type.group->B, type.group->C, type.group->form});
}

std::string OptionConverter::rtdResistance(double t) {
    const rtd::RtdType& type = rtd::kRtdTypes[m_rtd];
    const rtd::RtdCoefficients c = rtdCoefficients();
    if (!type.group->temperature.contains(t)) {
        m_messages.show(rtd::rangeWarning(type.caption, *type.group), rtd::kOutOfRangeTitle);
        return formatSignal(0);
    }
    const double R = rtd::resistanceAt(c, t);
    if (!std::isfinite(R)) {
        m_messages.show(rtd::kUnrealisticTemperatureMessage, rtd::kFriendlyNoticeTitle);
        return formatSignal(0);
    }
    return formatSignal(R);
}

std::string OptionConverter::rtdTemperature(double R) {
    const rtd::RtdType& type = rtd::kRtdTypes[m_rtd];
    const rtd::RtdCoefficients c = rtdCoefficients();
    if (R <= 0) {
        m_messages.show(rtd::kNonPositiveResistanceMessage, rtd::kOutOfRangeTitle);
        return {};
    }
    const Limits range = type.group->temperature;
    const auto resistance = [&c](double t) { return rtd::resistanceAt(c, t); };
    double start = rtd::closedFormTemperature(c, R);
    if (!m_options.exact && std::isnan(start)) {
        m_messages.show(rtd::kUnrealisticResistanceMessage, rtd::kFriendlyNoticeTitle);
        start = 0;
    }
    rtd::FoundTemperature found;
    if (!m_options.exact) {
        found = rtd::findTemperature(R, start, range, resistance);
    } else if (R < resistance(range.low)) {
        found = {rtd::FoundTemperature::Kind::RangeEnd, range.low};
    } else if (R > resistance(range.high)) {
        found = {rtd::FoundTemperature::Kind::RangeEnd, range.high};
    } else {
        const double t = solveBracketed([&](double x) { return resistance(x) - R; }, range.low,
                                        range.high, start, kExactTolerance);
        found = {rtd::FoundTemperature::Kind::Temperature, t};
    }
    switch (found.kind) {
        case rtd::FoundTemperature::Kind::Temperature:
        case rtd::FoundTemperature::Kind::RangeEnd:
            return formatTemperature(fromCelsius(found.t, m_options.unit));
        case rtd::FoundTemperature::Kind::BeyondRange:
            return std::string(rtd::kBeyondRangeMarker);
        case rtd::FoundTemperature::Kind::Nothing:
            break;
    }
    return {};
}

}  // namespace kelvora::cli
