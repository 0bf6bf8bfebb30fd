// SPDX-License-Identifier: MIT
#include "app/cli/conversion_options.h"

#include <cmath>

#include "app/cli/printable.h"
#include "app/cli/refusal_words.h"
#include "common/field_value.h"

namespace kelvora::cli {
namespace {

// Turns the option texts of a command into ConversionOptions and makes a sensor that follows them.
// The parse helpers return an empty string on success and the words of the refusal otherwise, and
// readConversionOptions runs them in order until one refuses. Whether an option fits the sensor is
// judged later, in withOptions, which sensorFor calls after findSensor. Calibration and
// coefficients go into the sensor it returns, while junction, unit, inverse and leads reach the
// library through forLibrary.
const char* const kOrdinals[] = {"1st", "2nd", "3rd", "4th"};

std::string parseUnit(std::string_view text, Unit& unit) {
    const std::optional<Unit> found = findUnit(text);
    if (!found) return "--unit takes C, F or K";
    unit = *found;
    return {};
}

// Reads one number per pass and cuts it off with its comma. For 100,0.5,2 the third pass finds no
// comma while i is 2, so the refusal says there are 3. Nothing is written to `calibration` before
// all four are read.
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
        // The npos case needs its own branch: npos + 1 wraps to 0, and substr(0) would hand back
        // the fourth number as if more followed.
        text = comma == std::string_view::npos ? std::string_view{} : text.substr(comma + 1);
    }
    if (!text.empty()) return "--cvd takes four numbers, R0,A,B,C; there are more";
    calibration = {numbers[0], numbers[1], numbers[2], numbers[3]};
    return {};
}

// A lead value given as `option`: a finite number, that the library checks further.
std::string parseLeadValue(const std::optional<std::string>& text, std::string_view option,
                           double& value) {
    // An option not given keeps the default already in `value`.
    if (!text) return {};
    const std::optional<double> number = finiteNumber(*text);
    if (!number) return std::string(option) + " takes a number, not '" + printable(*text) + "'";
    value = *number;
    return {};
}

// The option that gives the value the library refuses.
std::string_view leadOption(LeadsRefused::Value value) {
    switch (value) {
        case LeadsRefused::Value::PerWire:
            return "--leads";
        case LeadsRefused::Value::Mismatch:
            return "--mismatch";
        case LeadsRefused::Value::Length:
            return "--lead-length";
        case LeadsRefused::Value::PerMetre:
            break;
    }
    return "--lead-ohm-per-m";
}

// The leads as typed: --wires with the leads' values, which are nothing without it.
std::string parseLeads(const LeadTexts& texts, std::optional<Leads>& leads) {
    if (!texts.wires) {
        // The pairs hold pointers to the optionals, so `*given` asks whether the option was typed,
        // not what it says. The first one typed is named in the refusal.
        for (const auto& [given, option] : {std::pair{&texts.perWire, "--leads"},
                                            {&texts.length, "--lead-length"},
                                            {&texts.perMetre, "--lead-ohm-per-m"},
                                            {&texts.mismatch, "--mismatch"}})
            if (*given) return std::string(option) + " needs --wires 2|3|4";
        return {};
    }
    Leads read;
    read.wiring = *texts.wires == "2"   ? Wiring::TwoWire
                  : *texts.wires == "3" ? Wiring::ThreeWire
                                        : Wiring::FourWire;
    if (texts.mismatch && read.wiring != Wiring::ThreeWire)
        return "--mismatch is for --wires 3 only";
    double length = 0, perMetre = 0;
    std::string problem = parseLeadValue(texts.perWire, "--leads", read.perWire);
    if (problem.empty()) problem = parseLeadValue(texts.length, "--lead-length", length);
    if (problem.empty()) problem = parseLeadValue(texts.perMetre, "--lead-ohm-per-m", perMetre);
    if (problem.empty()) problem = parseLeadValue(texts.mismatch, "--mismatch", read.mismatch);
    if (!problem.empty()) return problem;
    try {
        if (texts.length) read.perWire = leadResistance(length, perMetre);
        // Called for its check alone: the result is dropped, and a LeadsRefused it throws becomes
        // a refusal naming the option. `leads` is still unwritten at that point.
        addedResistance(read);
    } catch (const LeadsRefused& e) {
        return std::string(leadOption(e.value())) + ": " + e.what();
    }
    leads = read;
    return {};
}

// Appends each number as it is read, so those before a refused one stay in `coefficients`. In 1,x
// the second pass refuses x as the number 2. How many a type needs is not checked here;
// withOptions leaves that to the library.
std::string parseCoefficients(std::string_view text, std::vector<double>& coefficients) {
    for (std::size_t i = 0;; ++i) {
        const std::size_t comma = text.find(',');
        const std::string_view number = text.substr(0, comma);
        const std::optional<double> value = finiteNumber(number);
        if (!value)
            return "--coef: the number " + std::to_string(i + 1) + ", '" + printable(number) +
                   "', is not a number";
        coefficients.push_back(*value);
        if (comma == std::string_view::npos) return {};
        text = text.substr(comma + 1);
    }
}

}  // namespace

std::optional<double> finiteNumber(std::string_view text) {
    if (!readsWhole(text) || !std::isfinite(fieldValue(text))) return std::nullopt;
    return fieldValue(text);
}

Options ConversionOptions::forLibrary(std::optional<double> valueJunction) const {
    // Calibration and coefficients are not passed on here, because withOptions builds them into
    // the sensor.
    return {.junction = valueJunction ? valueJunction : junction,
            .unit = unit,
            .inverse = exact ? Inverse::Exact : Inverse::Standard,
            .leads = leads};
}

double junctionIn(const ConversionOptions& options) {
    return options.junction.value_or(convertTemperature(0, Unit::Celsius, options.unit));
}

// `problem` must come in empty: without --unit it is tested before anything is written to it, and
// text left in it would skip the remaining options and return false. The first refusal is kept,
// and `options` may then be partly filled, so use them only when this returns true.
bool readConversionOptions(const OptionTexts& texts, ConversionOptions& options,
                           std::string& problem) {
    options = {};
    if (texts.unit) problem = parseUnit(*texts.unit, options.unit);
    if (problem.empty() && texts.calibration) {
        Calibration calibration{};
        problem = parseCalibration(*texts.calibration, calibration);
        options.calibration = calibration;
    }
    if (problem.empty() && texts.coefficients) {
        // Both at once are refused here because withOptions tries coefficients first and would
        // drop the calibration without a word.
        problem = texts.calibration ? "--cvd and --coef give a set twice: give one"
                                    : parseCoefficients(*texts.coefficients, options.coefficients);
    }
    if (problem.empty() && texts.junction) {
        options.junction = finiteNumber(*texts.junction);
        if (!options.junction)
            problem = "--cj takes a temperature, not '" + printable(*texts.junction) + "'";
    }
    if (problem.empty()) problem = parseLeads(texts.leads, options.leads);
    options.exact = texts.exact;
    return problem.empty();
}

std::variant<Sensor, std::string> findSensor(std::string_view type) {
    if (auto sensor = Sensor::find(type)) return *std::move(sensor);
    return "unknown type '" + printable(type) + "'";
}

// First refuses options the sensor does not take, then tries the junction, and last builds a new
// sensor from the name with the coefficients or the calibration. With neither, the result is a
// copy of `sensor`.
std::variant<Sensor, std::string> withOptions(const Sensor& sensor,
                                              const ConversionOptions& options) {
    const std::string name(sensor.name());
    if (options.junction && !sensor.hasJunction())
        return "--cj is for thermocouples only, not " + name;
    if (options.calibration && !sensor.takesCalibration())
        return sensor.hasJunction()
                   ? "--cvd is for resistance thermometers only, not " + name
                   : "--cvd is for the Callendar–Van Dusen types only (the platinum types, BA1, "
                     "BA2), not " +
                         name;
    if (options.leads && !sensor.takesLeads())
        return "--wires is for resistance thermometers only, not " + name;
    if (sensor.hasJunction()) {
        try {
            // The signal is computed only to see whether it throws OutOfRange, so that a bad
            // junction is refused here and not at each value. This runs even when no junction was
            // typed.
            sensor.junctionSignal(options.forLibrary());
        } catch (const OutOfRange& e) {
            return refusalWords(e, sensor);
        }
    }
    if (!options.coefficients.empty()) {
        if (sensor.coefficientNames().empty())
            return "--coef is for the types with coefficients (kelvora-cli types names them), "
                   "not " +
                   name;
        try {
            return Sensor::withCoefficients(name, options.coefficients);
        } catch (const std::invalid_argument& e) {
            return "--coef: " + std::string(e.what());
        }
    }
    if (!options.calibration) return sensor;
    try {
        return Sensor::calibrated(name, *options.calibration);
    } catch (const std::invalid_argument& e) {
        return "--cvd: " + std::string(e.what());
    }
}

std::variant<Sensor, std::string> sensorFor(std::string_view type,
                                            const ConversionOptions& options) {
    const auto found = findSensor(type);
    if (const auto* refused = std::get_if<std::string>(&found)) return *refused;
    return withOptions(std::get<Sensor>(found), options);
}

}  // namespace kelvora::cli
