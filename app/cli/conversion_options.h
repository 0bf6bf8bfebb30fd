// SPDX-License-Identifier: MIT
#pragma once

#include <kelvora/kelvora.h>

#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "ui/controls.h"

namespace kelvora::cli {

// What kelvora-cli may ask beyond the window. Temperatures read and printed, the reference
// junction's among them, are in `unit`.
struct ConversionOptions {
    std::optional<double> referenceJunction;  // --cj, thermocouples
    Unit unit = Unit::Celsius;                // --unit
    std::optional<Calibration> calibration;   // --cvd R0,A,B,C, Callendar–Van Dusen types
    bool exact = false;                       // --exact: inverses solve the forward function

    bool any() const { return referenceJunction || unit != Unit::Celsius || calibration || exact; }
};

// Takes args[i], and the value after it, when it is one of the options, moving i past them.
// False when args[i] is no option; `problem` says what is wrong with one that is.
bool takeOption(const std::vector<std::string>& args, std::size_t& i, ConversionOptions& options,
                std::string& problem);

// The sensor a type name and the options make: the library refuses a junction out of range
// or a calibration it cannot use. Either the sensor or, as a string, why not.
using Sensor = std::variant<Thermocouple, ResistanceThermometer>;
std::variant<Sensor, std::string> sensorFor(std::string_view type,
                                            const ConversionOptions& options);

// One conversion with options by the library: the text the other field would show. A value
// the library refuses shows nothing and its reason as a message titled "kelvora-cli".
class OptionConverter {
public:
    OptionConverter(Sensor sensor, bool fromTemperature, ConversionOptions options,
                    ui::MessageBox& messages);

    // `text` as a field would read it; "" when the conversion shows nothing.
    std::string convert(std::string_view text);

private:
    Sensor m_sensor;
    bool m_fromTemperature;
    ConversionOptions m_options;
    ui::MessageBox& m_messages;
};

}  // namespace kelvora::cli
