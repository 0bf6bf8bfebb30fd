// SPDX-License-Identifier: MIT
#include "app/cli/converter.h"

#include "app/cli/cli_texts.h"
#include "app/cli/library_converter.h"
#include "app/cli/panel_converter.h"
#include "app/cli/printable.h"
#include "app/cli/signal_words.h"
#include "common/fill_text.h"
#include "model/conversion_route.h"

namespace kelvora::cli {

// Chooses how a command's values are converted and puts into words what a conversion had to say.
// The makeConverter that takes texts finds the sensor, reads the direction, applies the options
// and hands the finished sensor to the other overload, which picks the panel's steps or the
// library. A refusal at any of these stages ends the chain and comes back as its text.
std::string refusalLine(std::string_view reason) { return "kelvora-cli: " + std::string(reason); }

std::vector<std::string> Conversion::messageLines() const {
    std::vector<std::string> lines;
    for (const std::string& message : panelMessages) lines.push_back(refusalLine(message));
    if (!refusal.empty()) lines.push_back(refusalLine(refusal));
    return lines;
}

// The same messages as messageLines, without the program's name. Only when none were said is a
// reason made up from `text`: a value of 9999 that left a range end in `text` is told what the
// window shows instead.
std::vector<std::string> Conversion::reasons(std::string_view value) const {
    if (plain()) return {};
    std::vector<std::string> said = panelMessages;
    if (!refusal.empty()) said.push_back(refusal);
    const bool nothingGiven = value.empty() && text.empty();  // an empty field converts nothing
    if (said.empty() && !converted && !nothingGiven)
        said.push_back(
            text.empty() ? fillText(translated(kWindowShowsNothing), {{"value", printable(value)}})
                         : fillText(translated(kWindowShowsInstead),
                                    {{"value", printable(value)}, {"text", text}}));
    return said;
}

std::variant<Direction, std::string> directionFor(const Sensor& sensor, std::string_view word) {
    if (word == "--temp") return Direction::FromTemperature;
    if (word == "--signal") return Direction::FromSignal;
    const auto words = signalWordsOfOption(word);
    // The word must name this sensor's own signal, so --emf on a resistance sensor is refused just
    // as an unknown word is.
    if (words && words->name == sensor.signalName()) return Direction::FromSignal;
    return std::string(word) + " does not fit type " + std::string(sensor.name());
}

std::unique_ptr<Converter> makeConverter(const Sensor& sensor, Direction direction,
                                         const ConversionOptions& options, Junctions junctions) {
    const bool fromTemperature = direction == Direction::FromTemperature;
    // any() is false for --unit C, the default, so that still takes the panel's steps, while --cj
    // 0 goes to the library. A junction per value also needs the library converter, even with no
    // options set.
    if (!options.any() && junctions == Junctions::FromOptions)
        if (const auto panel = panelConversionFor(sensor.name(), fromTemperature))
            return std::make_unique<PanelConverter>(sensor, direction, *panel);
    return std::make_unique<LibraryConverter>(sensor, direction, options);
}

std::variant<std::unique_ptr<Converter>, std::string> makeConverter(
    std::string_view type, std::string_view direction, const ConversionOptions& options,
    Junctions junctions) {
    const auto found = findSensor(type);
    if (const auto* refused = std::get_if<std::string>(&found)) return *refused;
    const Sensor& sensor = std::get<Sensor>(found);
    const auto read = directionFor(sensor, direction);
    if (const auto* refused = std::get_if<std::string>(&read)) return *refused;
    if (junctions == Junctions::PerValue && !sensor.hasJunction())
        return "--cj-column is for thermocouples only, not " + std::string(sensor.name());
    const auto made = withOptions(sensor, options);
    if (const auto* refused = std::get_if<std::string>(&made)) return *refused;
    return makeConverter(std::get<Sensor>(made), std::get<Direction>(read), options, junctions);
}

}  // namespace kelvora::cli
