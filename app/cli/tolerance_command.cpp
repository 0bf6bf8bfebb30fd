// SPDX-License-Identifier: MIT
#include <kelvora/kelvora.h>

#include <ostream>
#include <string>
#include <vector>

#include "app/cli/cli.h"
#include "app/cli/cli_texts.h"
#include "app/cli/commands.h"
#include "app/cli/conversion_options.h"
#include "app/cli/printable.h"
#include "app/cli/refusal_words.h"
#include "app/cli/usage.h"
#include "common/field_value.h"
#include "common/fill_text.h"
#include "common/fixed_format.h"
#include "common/phrase.h"
#include "common/quoted_field.h"

namespace kelvora::cli {
namespace {

// "(class A, wire-wound)": the class and, for a type whose classes depend on it, the
// construction they are for.
std::string classNote(const Sensor& sensor, std::string_view cls, Element element) {
    const std::string construction =
        sensor.elements().empty() ? "" : ", " + std::string(elementName(element));
    return " (class " + std::string(cls) + construction + ")";
}

}  // namespace

// The tolerance of a class at each temperature, in degrees and in the signal's unit, as CSV
// whose header names the class and the construction; a temperature the class does not cover
// leaves its cells empty with a warning.
int tolerance(const ToleranceArguments& arguments, Streams streams) {
    std::ostream& out = streams.out;
    std::ostream& err = streams.err;
    ConversionOptions options;
    std::string problem;
    if (!readConversionOptions(arguments.options, options, problem))
        return usageError(err, problem, "tolerance");
    const auto found = findSensor(arguments.type);
    if (const auto* refused = std::get_if<std::string>(&found))
        return usageError(err, *refused, "tolerance");
    const Sensor& sensor = std::get<Sensor>(found);
    const Element element = arguments.film ? Element::Film : Element::WireWound;
    try {
        sensor.toleranceRange(arguments.cls, element);
    } catch (const std::invalid_argument& e) {
        return usageError(err, e.what(), "tolerance");
    }

    const std::string unit(unitInfo(options.unit).csvSymbol);
    const std::string note = classNote(sensor, arguments.cls, element);
    out << "t/" << unit << ",tolerance/" << unit << note << ",tolerance/" << sensor.signalUnit()
        << note << '\n';
    int exitCode = 0;
    for (const std::string& value : arguments.temperatures) {
        const std::optional<double> t = finiteNumber(value);
        std::string line = (t ? formatTemperature(*t) : quotedField(value, ',')) + ",,";
        if (!t) {
            warn(err, fillText(translated(kCellNotANumber), {{"value", inQuotes(value)}}));
            exitCode = kExitMessage;
        } else {
            try {
                line =
                    formatTemperature(*t) + "," +
                    formatTemperature(sensor.tolerance(*t, arguments.cls, options.unit, element)) +
                    "," +
                    formatSignal(sensor.signalTolerance(*t, arguments.cls, options.unit, element));
            } catch (const OutOfRange& e) {
                warn(err, refusalWords(e, sensor));
                exitCode = kExitMessage;
            }
        }
        if (!writeLine(out, line)) return outputError(err);
    }
    if (!out.flush()) return outputError(err);
    return exitCode;
}

}  // namespace kelvora::cli
