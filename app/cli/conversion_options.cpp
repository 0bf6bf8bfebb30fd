// SPDX-License-Identifier: MIT
#include "app/cli/conversion_options.h"

#include <cmath>

#include "app/cli/printable.h"
#include "common/field_value.h"
#include "common/fixed_format.h"

namespace kelvora::cli {
namespace {

const char* const kOrdinals[] = {"1st", "2nd", "3rd", "4th"};

std::string parseUnit(std::string_view text, Unit& unit) {
    const std::optional<Unit> found = findUnit(text);
    if (!found) return "--unit takes C, F or K";
    unit = *found;
    return {};
}

std::string parseCalibration(std::string_view text, Calibration& calibration) {
    double numbers[4];
    for (int i = 0; i < 4; ++i) {
        const std::size_t comma = text.find(',');
        const std::string_view number = text.substr(0, comma);
        const std::optional<double> value = finiteNumber(number);
        if (!value)
            return "--cvd: the " + std::string(kOrdinals[i]) + " number '" + printable(number) +
                   "' is not a number (R0,A,B,C)";
        numbers[i] = *value;
        if (i < 3 && comma == std::string_view::npos)
            return "--cvd takes four numbers, R0,A,B,C; there are " + std::to_string(i + 1);
        text = comma == std::string_view::npos ? std::string_view{} : text.substr(comma + 1);
    }
    if (!text.empty()) return "--cvd takes four numbers, R0,A,B,C; there are more";
    calibration = {numbers[0], numbers[1], numbers[2], numbers[3]};
    return {};
}

Inverse inverseOf(const ConversionOptions& options) {
    return options.exact ? Inverse::Exact : Inverse::Standard;
}

}  // namespace

std::optional<double> finiteNumber(std::string_view text) {
    if (!readsWhole(text) || !std::isfinite(fieldValue(text))) return std::nullopt;
    return fieldValue(text);
}

double junctionIn(const ConversionOptions& options) {
    return options.referenceJunction.value_or(convertTemperature(0, Unit::Celsius, options.unit));
}

bool readConversionOptions(const OptionTexts& texts, ConversionOptions& options,
                           std::string& problem) {
    options = {};
    if (texts.unit) problem = parseUnit(*texts.unit, options.unit);
    if (problem.empty() && texts.calibration) {
        Calibration calibration{};
        problem = parseCalibration(*texts.calibration, calibration);
        options.calibration = calibration;
    }
    if (problem.empty() && texts.junction) {
        options.referenceJunction = finiteNumber(*texts.junction);
        if (!options.referenceJunction)
            problem = "--cj takes a temperature, not '" + printable(*texts.junction) + "'";
    }
    options.exact = texts.exact;
    return problem.empty();
}

std::variant<PanelConversion, std::string> conversionFor(std::string_view type,
                                                         std::string_view direction) {
    const auto conversion = panelConversionFor(type, direction == "--temp");
    if (!conversion) return "unknown type '" + printable(type) + "'";
    if (direction != "--temp" && isThermocoupleRoute(conversion->route) != (direction == "--emf"))
        return std::string(direction) + " does not fit type " + printable(type);
    return *conversion;
}

std::variant<Sensor, std::string> sensorFor(std::string_view type,
                                            const ConversionOptions& options) {
    const std::string name = printable(type);
    if (const auto thermocouple = Thermocouple::find(type)) {
        if (options.calibration) return "--cvd is for resistance thermometers only, not " + name;
        try {
            thermocouple->junctionEmf(options.referenceJunction, options.unit);
        } catch (const OutOfRange& e) {
            return std::string(e.what());
        }
        return *thermocouple;
    }
    const auto rtd = ResistanceThermometer::find(type);
    if (!rtd) return "unknown type '" + name + "'";
    if (options.referenceJunction) return "--cj is for thermocouples only, not " + name;
    if (!options.calibration) return *rtd;
    if (!rtd->takesCalibration())
        return "--cvd is for the Callendar–Van Dusen types only (the platinum types, BA1, BA2), "
               "not " +
               name;
    try {
        return ResistanceThermometer::calibrated(type, *options.calibration);
    } catch (const std::invalid_argument& e) {
        return "--cvd: " + std::string(e.what());
    }
}

OptionConverter::OptionConverter(Sensor sensor, bool fromTemperature, ConversionOptions options,
                                 ui::MessageBox& messages)
    : m_sensor(std::move(sensor)),
      m_fromTemperature(fromTemperature),
      m_options(options),
      m_messages(messages) {}

std::string OptionConverter::convert(std::string_view text, std::optional<double> junction) {
    if (text.empty()) return {};  // as an empty field: nothing to convert
    const double value = fieldValue(text);
    const Unit unit = m_options.unit;
    try {
        if (const auto* tc = std::get_if<Thermocouple>(&m_sensor))
            return m_fromTemperature ? formatSignal(tc->emf(value, junction, unit))
                                     : formatTemperature(tc->temperature(
                                           value, junction, inverseOf(m_options), unit));
        const auto& rtd = std::get<ResistanceThermometer>(m_sensor);
        return m_fromTemperature
                   ? formatSignal(rtd.resistance(value, unit))
                   : formatTemperature(rtd.temperature(value, inverseOf(m_options), unit));
    } catch (const OutOfRange& e) {
        m_messages.show(e.what(), kRefusalTitle);
        return {};
    }
}

}  // namespace kelvora::cli
