// SPDX-License-Identifier: MIT
#pragma once

#include <kelvora/kelvora.h>

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "app/cli/conversion_options.h"

namespace kelvora::cli {

// One value's conversion, whichever way it was made.
struct Conversion {
    std::string text;        // what the other field shows; "" for nothing
    bool converted = false;  // `text` is the value's conversion: not a panel's 0.000 after a
                             // warning, a range end, "超限" or nothing
    bool readWhole = false;  // the field reads all of the value (readsWhole); false for ""
    // The message boxes the panel showed for it, "title: message", as the window shows them.
    std::vector<std::string> panelMessages;
    // Why the library converted nothing, in its own words; "" when it did.
    std::string refusal;
    // With leads, for a conversion: the degrees, as temperatures are shown, that they would move
    // the temperature uncorrected; "" where the reading with them has no temperature.
    std::optional<std::string> leadError = std::nullopt;

    // What it said, a line each as standard error takes it, after the program's name.
    std::vector<std::string> messageLines() const;
    // Why it is no conversion of `value`, each thing said once; empty when it is one. Where
    // nothing was said, what the window shows in its place.
    std::vector<std::string> reasons(std::string_view value) const;
    // A conversion with nothing said: no reasons, whatever the value.
    bool plain() const { return converted && panelMessages.empty() && refusal.empty(); }
};

// A refusal of the library, its reason in its own words, as a line on standard error.
std::string refusalLine(std::string_view reason);

// Which value a command is given: a temperature, or the sensor's signal.
enum class Direction { FromTemperature, FromSignal };

// What a word on the command line makes of a value for `sensor`: --temp, --signal for any
// sensor, or the word of its own signal (--emf for EMF, --res for resistance). Why not, else.
std::variant<Direction, std::string> directionFor(const Sensor& sensor, std::string_view word);

// Where a value's reference junction comes from: the options, or the value's own (a column).
enum class Junctions { FromOptions, PerValue };

// kelvora-cli's one way to convert a value, made once for a command by makeConverter: either
// the panels' steps, what the window shows byte for byte, or the library with the options.
class Converter {
public:
    virtual ~Converter() = default;
    // `text` as a field reads it. `junction`, in the options' unit, is this value's reference
    // junction in place of the options', for a converter made for Junctions::PerValue.
    virtual Conversion convert(std::string_view text,
                               std::optional<double> junction = std::nullopt) = 0;
    // A value as the field reads it whole, without its text: the conversion of any text that
    // reads as exactly `value`, with the options' junction. For a table's rows.
    virtual Conversion convertValue(double value) = 0;

    const Sensor& sensor() const { return m_sensor; }  // with the options' calibration
    Direction direction() const { return m_direction; }

protected:
    Converter(Sensor sensor, Direction direction)
        : m_sensor(std::move(sensor)), m_direction(direction) {}

private:
    Sensor m_sensor;
    Direction m_direction;
};

// The panels' steps when no option asks for more and the panels have the type; the library
// otherwise.
std::unique_ptr<Converter> makeConverter(const Sensor& sensor, Direction direction,
                                         const ConversionOptions& options,
                                         Junctions junctions = Junctions::FromOptions);

// The same from a type's name and a direction's word as given, or why none can be made: the
// type, the direction, a junction per value for a sensor without one, then the options.
std::variant<std::unique_ptr<Converter>, std::string> makeConverter(
    std::string_view type, std::string_view direction, const ConversionOptions& options,
    Junctions junctions = Junctions::FromOptions);

}  // namespace kelvora::cli
