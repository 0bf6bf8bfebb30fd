// SPDX-License-Identifier: MIT
#include <istream>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "app/cli/cli.h"
#include "app/cli/cli_texts.h"
#include "app/cli/commands.h"
#include "app/cli/conversion_options.h"
#include "app/cli/converter.h"
#include "app/cli/line_reader.h"
#include "app/cli/printable.h"
#include "app/cli/usage.h"
#include "common/field_value.h"
#include "common/fill_text.h"

namespace kelvora::cli {
namespace {

// Where a warning's value came from: line `line` of standard input, or the command line (0).
std::string where(std::size_t line) {
    return line == 0 ? "" : fillText(translated(kLineOf), {{"line", std::to_string(line)}});
}

// What the window's field reads of a value it reads only in part.
std::string readInPart(Phrase words, std::string_view value) {
    const std::string_view number = leadingNumber(value);
    return fillText(
        translated(words),
        {{"value", printable(value)}, {"number", number.empty() ? std::string_view("0") : number}});
}

// A value's line on standard output, a view of its conversion's text, and whether standard
// error said something about it.
struct Answer {
    std::string_view text;
    bool said;
};

// What the window's field shows for the value, with the message boxes as the window shows them
// and a warning where it shows a range end or 超限 in place of a conversion.
Answer asTheWindowShows(const Conversion& conversion, std::string_view value, std::size_t line,
                        std::ostream& err) {
    const std::vector<std::string> messages = conversion.messageLines();
    const bool inPlace = conversion.readWhole && !conversion.converted &&
                         !conversion.text.empty() && messages.empty();
    if (inPlace) warn(err, where(line) + conversion.reasons(value).front());
    for (const std::string& message : messages) err << message << '\n';
    return {conversion.text, inPlace || !messages.empty()};
}

// The value's conversion, or an empty line when there is none, so that no refusal reads as a
// number; standard error says why.
Answer onlyAConversion(const Conversion& conversion, std::string_view value, std::size_t line,
                       std::ostream& err) {
    if (conversion.plain()) return {conversion.text, false};
    const std::vector<std::string> reasons = conversion.reasons(value);
    for (const std::string& reason : reasons)
        err << "kelvora-cli: " << where(line) << reason << '\n';
    return {reasons.empty() ? std::string_view(conversion.text) : std::string_view(),
            !reasons.empty()};
}

}  // namespace

int convert(const ConvertArguments& arguments, Streams streams) {
    std::ostream& out = streams.out;
    std::ostream& err = streams.err;
    ConversionOptions options;
    std::string problem;
    if (!readConversionOptions(arguments.options, options, problem))
        return usageError(err, problem, "convert");
    auto made = makeConverter(arguments.type, arguments.direction, options);
    if (const auto* refused = std::get_if<std::string>(&made))
        return usageError(err, *refused, "convert");
    Converter& converter = *std::get<std::unique_ptr<Converter>>(made);

    int exitCode = 0;
    const auto answer = [&](std::string_view value, std::size_t line) {
        const Conversion conversion = converter.convert(value);
        if (!conversion.readWhole && !value.empty()) {
            exitCode = kExitMessage;
            // The window converts what its field reads; a script is told there is no number.
            if (!arguments.asWindow) {
                err << "kelvora-cli: " << where(line) << readInPart(kNotANumber, value) << '\n';
                return writeLine(out, "");
            }
            warn(err, where(line) + readInPart(kReadInPart, value));
        }
        const Answer given = arguments.asWindow ? asTheWindowShows(conversion, value, line, err)
                                                : onlyAConversion(conversion, value, line, err);
        if (given.said) exitCode = kExitMessage;
        // Written as it is, not copied, where no lead error goes with it.
        if (conversion.leadError)
            writeLine(out, std::string(given.text) + '\t' + *conversion.leadError);
        else
            writeLine(out, given.text);
        return out.good();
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
                    exitCode = readError(err, translated(kStandardInput), reader);
                    return true;
                case LineReader::Result::TooLong:
                    warn(err, fillText(translated(kInputLineTooLong),
                                       {{"line", std::to_string(reader.lineNumber())}}));
                    exitCode = kExitMessage;
                    if (!writeLine(out, "")) return false;
                    continue;
                case LineReader::Result::Line:
                    break;
            }
            if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
            if (!answer(line, reader.lineNumber())) return false;
        }
    };
    for (const std::string& value : arguments.values)
        if (!(value == "-" ? convertInput() : answer(value, 0))) return outputError(err);
    if (!out.flush()) return outputError(err);
    return exitCode;
}

}  // namespace kelvora::cli
