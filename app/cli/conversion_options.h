// SPDX-License-Identifier: MIT
#pragma once

#include <kelvora/kelvora.h>

#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "app/cli/commands.h"
#include "model/conversion_route.h"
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

// A number given on the command line, read whole and finite; nothing otherwise.
std::optional<double> finiteNumber(std::string_view text);

// The reference junction in the options' unit: as given, or 0 °C said in it (32, 273.15).
double junctionIn(const ConversionOptions& options);

// The options as typed, read and checked; `problem` says what is wrong with one that is not.
bool readConversionOptions(const OptionTexts& texts, ConversionOptions& options,
                           std::string& problem);

// The panel conversion a type's name and --temp, --emf or --res make; or, as a string, why
// they make none.
std::variant<PanelConversion, std::string> conversionFor(std::string_view type,
                                                         std::string_view direction);

// The sensor a type name and the options make: the library refuses a junction out of range
// or a calibration it cannot use. Either the sensor or, as a string, why not.
using Sensor = std::variant<Thermocouple, ResistanceThermometer>;
std::variant<Sensor, std::string> sensorFor(std::string_view type,
                                            const ConversionOptions& options);

// One conversion with options by the library: the text the other field would show. A value
// the library refuses shows nothing and its reason as a message with this title.
inline constexpr std::string_view kRefusalTitle = "kelvora-cli";
class OptionConverter {
public:
    OptionConverter(Sensor sensor, bool fromTemperature, ConversionOptions options,
                    ui::MessageBox& messages);

    // `text` as a field would read it; "" when the conversion shows nothing.
    std::string convert(std::string_view text) {
        return convert(text, m_options.referenceJunction);
    }
    // The same with the reference junction at `junction` (in the options' unit) for this value.
    std::string convert(std::string_view text, std::optional<double> junction);

private:
    Sensor m_sensor;
    bool m_fromTemperature;
    ConversionOptions m_options;
    ui::MessageBox& m_messages;
};

}  // namespace kelvora::cli
