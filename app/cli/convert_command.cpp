// SPDX-License-Identifier: MIT
#include <istream>
#include <ostream>
#include <string>
#include <vector>

#include "app/cli/cli.h"
#include "app/cli/commands.h"
#include "app/cli/conversion_options.h"
#include "app/cli/line_reader.h"
#include "app/cli/printable.h"
#include "app/cli/usage.h"
#include "common/field_value.h"
#include "model/direct_conversion.h"
#include "model/field_conversion.h"

namespace kelvora::cli {
namespace {

// A value the field reads only in part gives the output the window would show, and this;
// `line` names the line of standard input it came from.
bool warnIfReadInPart(std::string_view value, std::ostream& err, std::size_t line = 0) {
    if (value.empty() || readsWhole(value)) return false;
    const std::string_view number = leadingNumber(value);
    const std::string where = line == 0 ? "" : "line " + std::to_string(line) + ": ";
    warn(err, where + "the value '" + printable(value) + "' is read as " +
                  std::string(number.empty() ? std::string_view("0") : number));
    return true;
}

}  // namespace

int convert(const ConvertArguments& arguments, Streams streams) {
    std::ostream& out = streams.out;
    std::ostream& err = streams.err;
    ConversionOptions options;
    std::string problem;
    if (!readConversionOptions(arguments.options, options, problem))
        return usageError(err, problem, "convert");
    const std::string& type = arguments.type;
    const auto found = conversionFor(type, arguments.direction);
    if (const auto* refused = std::get_if<std::string>(&found))
        return usageError(err, *refused, "convert");
    const PanelConversion conversion = std::get<PanelConversion>(found);
    const auto sensor = sensorFor(type, options);
    if (const auto* refused = std::get_if<std::string>(&sensor))
        return usageError(err, *refused, "convert");

    // Without options the panels convert, as in the window: values from the command line
    // through the fields, standard input's without them, a line at a time at full speed; with
    // options, the library.
    HeadlessConverter converter;
    std::optional<FieldConversion> fields;
    ui::RecordingMessageBox streamMessages;
    std::optional<DirectConversion> direct;
    std::optional<OptionConverter> withOptions;
    if (options.any()) {
        withOptions.emplace(std::get<Sensor>(sensor), arguments.direction == "--temp", options,
                            streamMessages);
    } else {
        fields.emplace(converter, conversion);
        converter.messages.forget();
        direct.emplace(conversion, streamMessages);
    }

    int exitCode = 0;
    const auto answer = [&](std::string_view text, ui::RecordingMessageBox& messages) {
        writeLine(out, text);
        for (const auto& box : messages.shown()) {
            err << box.title << ": " << box.message << '\n';
            exitCode = kExitMessage;
        }
        messages.forget();
        return out.good();
    };
    const auto convertArgument = [&](const std::string& value) {
        if (warnIfReadInPart(value, err)) exitCode = kExitMessage;
        if (withOptions) return answer(withOptions->convert(value), streamMessages);
        return answer(fields->convert(value), converter.messages);
    };
    // Standard input, a line at a time in bounded memory.
    const auto convertInput = [&]() {
        LineReader reader(streams.in, out);
        for (std::string_view line;;) {
            switch (reader.next(line)) {
                case LineReader::Result::End:
                    return true;
                case LineReader::Result::OutputError:
                    return false;
                case LineReader::Result::ReadError:
                    exitCode = readError(err, "standard input", reader.error());
                    return true;
                case LineReader::Result::TooLong:
                    warn(err, "line " + std::to_string(reader.lineNumber()) +
                                  " of standard input is longer than 1 MiB: not converted");
                    exitCode = kExitMessage;
                    if (!answer("", streamMessages)) return false;
                    continue;
                case LineReader::Result::Line:
                    break;
            }
            if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
            if (withOptions) {
                if (warnIfReadInPart(line, err, reader.lineNumber())) exitCode = kExitMessage;
                if (!answer(withOptions->convert(line), streamMessages)) return false;
                continue;
            }
            const DirectConversion::Shown shown = direct->convert(line);
            if (!line.empty() && !shown.readWhole &&
                warnIfReadInPart(line, err, reader.lineNumber()))
                exitCode = kExitMessage;
            if (!answer(shown.text, streamMessages)) return false;
        }
    };
    for (const std::string& value : arguments.values)
        if (!(value == "-" ? convertInput() : convertArgument(value))) return outputError(err);
    if (!out.flush()) return outputError(err);
    return exitCode;
}

}  // namespace kelvora::cli
