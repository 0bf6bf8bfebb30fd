// SPDX-License-Identifier: MIT
#include <kelvora/kelvora.h>

#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/cli/cli.h"
#include "app/cli/commands.h"
#include "app/cli/conversion_options.h"
#include "app/cli/converter.h"
#include "app/cli/csv_fields.h"
#include "app/cli/printable.h"
#include "app/cli/usage.h"
#include "common/delimited_fields.h"
#include "common/fixed_format.h"
#include "common/phrase.h"

namespace kelvora::cli {
namespace {

// --cable and --leads: a number each, or why not.
std::string readNumber(const std::optional<std::string>& text, std::string_view option,
                       std::string_view what, std::optional<double>& number) {
    // An option that was not given leaves `number` unset and is no error. In these readers an
    // empty string means success, which is why the caller tests problem.empty().
    if (!text) return {};
    number = finiteNumber(*text);
    if (number) return {};
    return std::string(option) + " takes " + std::string(what) + ", not '" + printable(*text) + "'";
}

// --expect LOW,HIGH.
std::string readExpected(const std::optional<std::string>& text, std::optional<Limits>& expect) {
    if (!text) return {};
    const std::vector<std::string> ends = delimitedFields(*text, ',');
    // Without a comma front() and back() are the same field, so the number of fields is checked as
    // well: "80" gives low = high = 80 and "80,100,120" gives 80 and 120, yet both are refused for
    // having one and three fields.
    const std::optional<double> low = finiteNumber(ends.front()), high = finiteNumber(ends.back());
    if (ends.size() != 2 || !low || !high)
        return "--expect takes two temperatures, LOW,HIGH (80,120), not '" + printable(*text) + "'";
    expect = Limits{*low, *high};
    return {};
}

// What is known beside the reading, from the options; `problem` says what is wrong.
DiagnosisInput inputOf(const DiagnoseArguments& arguments, const ConversionOptions& options,
                       std::string& problem) {
    // Each reader runs only while `problem` is still empty, so the first bad option is the one
    // reported. After a problem the input returned is only partly filled and must not be used.
    DiagnosisInput input{.junction = options.junction, .unit = options.unit};
    problem = readNumber(arguments.cable, "--cable", "a temperature", input.cable);
    if (problem.empty())
        problem = readNumber(arguments.leads, "--leads", "a resistance in Ω", input.leads);
    if (problem.empty()) problem = readExpected(arguments.expect, input.expect);
    return input;
}

// These six headings and the six values of `fields` must keep the same number and order, since
// nothing else ties a value to its column.
std::vector<std::string> header(const ConversionOptions& options) {
    return {"mistake",   "sensor",     "wire", "t/" + std::string(unitInfo(options.unit).csvSymbol),
            "plausible", "explanation"};
}

// `expected` tells whether --expect was given: without it the plausible column stays empty instead
// of saying no, as there is nothing to judge the row against.
std::vector<std::string> fields(const DiagnosisRow& row, bool expected) {
    return {std::string(row.mistake),
            row.sensor,
            std::string(row.wire),
            row.temperature ? formatTemperature(*row.temperature) : std::string(),
            expected ? (row.plausible ? "yes" : "no") : "",
            translated({kDiagnosisPhraseContext, row.explanation})};
}

}  // namespace

// What one reading would mean under each common mistake, a CSV row each, from libkelvora's
// diagnose as the engineer's window's tab shows it: UTF-8 without a byte-order mark, LF line
// ends; a row out of its sensor's range leaves its temperature empty.
int diagnose(const DiagnoseArguments& arguments, Streams streams) {
    std::ostream& err = streams.err;
    ConversionOptions options;
    std::string problem;
    if (!readConversionOptions(arguments.options, options, problem))
        return usageError(err, problem, "diagnose");
    // The conversion options have to be read before this, because the junction and the unit are
    // copied from them.
    const DiagnosisInput input = inputOf(arguments, options, problem);
    if (!problem.empty()) return usageError(err, problem, "diagnose");
    const auto sensor = sensorFor(arguments.type, options);
    if (const auto* refused = std::get_if<std::string>(&sensor))
        return usageError(err, *refused, "diagnose");
    // Taking the Sensor out is valid only because a refusal has already returned above; the
    // direction depends on the sensor, so it comes second.
    const auto direction = directionFor(std::get<Sensor>(sensor), arguments.direction);
    if (const auto* refused = std::get_if<std::string>(&direction))
        return usageError(err, *refused, "diagnose");

    const std::optional<double> reading = finiteNumber(arguments.value);
    if (!reading) {
        // A reading that is no number is not handled as bad usage: standard output gets an empty
        // line, standard error the reason, and the status is kExitMessage.
        streams.out << '\n';
        err << refusalLine(inQuotes(arguments.value) + " is not a number") << '\n';
        return kExitMessage;
    }
    std::vector<DiagnosisRow> rows;
    try {
        // Qualified because this function has the same name in the inner namespace.
        rows = kelvora::diagnose(std::get<Sensor>(sensor), *reading, input);
    } catch (const std::logic_error& refused) {  // OutOfRange or std::invalid_argument
        return usageError(err, refused.what(), "diagnose");
    }
    std::string sheet = csvRecord(header(options), ',');
    for (const DiagnosisRow& row : rows)
        sheet += csvRecord(fields(row, input.expect.has_value()), ',');
    streams.out << sheet;
    // Flushing here brings out a failed write while the exit status can still report it.
    if (!streams.out.flush()) return outputError(err);
    return 0;
}

}  // namespace kelvora::cli
