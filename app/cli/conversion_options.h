// SPDX-License-Identifier: MIT
#pragma once

#include <kelvora/kelvora.h>

#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "app/cli/commands.h"

namespace kelvora::cli {

// What kelvora-cli may ask beyond the window. Temperatures read and printed, the reference
// junction's among them, are in `unit`.
struct ConversionOptions {
    std::optional<double> junction;          // --junction (--cj), sensors that have one
    Unit unit = Unit::Celsius;               // --unit
    std::optional<Calibration> calibration;  // --cvd R0,A,B,C, Callendar–Van Dusen types
    std::vector<double> coefficients;        // --coef, in the order of the type's names
    bool exact = false;                      // --exact: inverses solve the forward function
    std::optional<Leads> leads;              // --wires and the leads' values

    bool calibrated() const { return calibration || !coefficients.empty(); }
    bool any() const { return junction || unit != Unit::Celsius || calibrated() || exact || leads; }
    // As the library reads them, with `junction` in place of the options' where given.
    Options forLibrary(std::optional<double> junction = std::nullopt) const;
};

// A number given on the command line, read whole and finite; nothing otherwise.
std::optional<double> finiteNumber(std::string_view text);

// The reference junction in the options' unit: as given, or 0 °C said in it (32, 273.15).
double junctionIn(const ConversionOptions& options);

// The options as typed, read and checked; `problem` says what is wrong with one that is not.
bool readConversionOptions(const OptionTexts& texts, ConversionOptions& options,
                           std::string& problem);

// The sensor a type's name makes, or why none.
std::variant<Sensor, std::string> findSensor(std::string_view type);

// `sensor` as the options make it: an option it does not take is refused by name, and the
// library refuses a junction out of range or a calibration it cannot use. Either the sensor
// or why not.
std::variant<Sensor, std::string> withOptions(const Sensor& sensor,
                                              const ConversionOptions& options);

// Both in turn.
std::variant<Sensor, std::string> sensorFor(std::string_view type,
                                            const ConversionOptions& options);

}  // namespace kelvora::cli
