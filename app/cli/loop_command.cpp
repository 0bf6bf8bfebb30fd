// SPDX-License-Identifier: MIT
#include <kelvora/kelvora.h>
#include <unistd.h>

#include <cmath>
#include <iostream>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/cli/cli.h"
#include "app/cli/cli_texts.h"
#include "app/cli/commands.h"
#include "app/cli/conversion_options.h"
#include "app/cli/converter.h"
#include "app/cli/csv_fields.h"
#include "app/cli/printable.h"
#include "app/cli/refusal_words.h"
#include "app/cli/signal_words.h"
#include "app/cli/usage.h"
#include "common/delimited_fields.h"
#include "common/field_value.h"
#include "common/fill_text.h"
#include "common/fixed_format.h"
#include "common/path_text.h"
#include "engineer/loop_check/loop_cells.h"
#include "tables/table_file.h"
#include "tables/table_writer.h"

namespace kelvora::cli {
namespace {

// --output LOW,HIGH with its unit after it, mA unless it says V: "4,20", "1,5V".
struct Output {
    double low = 4;
    double high = 20;
    std::string_view unit = "mA";  // one of the literals below
};
std::string readOutput(std::string_view text, Output& output) {
    for (std::string_view unit : {"mA", "V"})
        if (text.ends_with(unit)) {
            output.unit = unit;
            text.remove_suffix(unit.size());
            break;
        }
    const std::vector<std::string> ends = delimitedFields(text, ',');
    const std::optional<double> low = finiteNumber(ends.front()), high = finiteNumber(ends.back());
    if (ends.size() != 2 || !low || !high)
        return "--output takes LOW,HIGH and mA or V after them (4,20 or 1,5V), not '" +
               printable(text) + "'";
    output.low = *low;
    output.high = *high;
    return {};
}

std::string readPoints(std::string_view text, std::vector<double>& points) {
    points.clear();
    for (const std::string& field : delimitedFields(text, ',')) {
        const std::optional<double> point = finiteNumber(field);
        if (!point)
            return "--points takes percentages parted by commas (0,25,50,75,100), not '" +
                   printable(field) + "'";
        points.push_back(*point);
    }
    return {};
}

// The sheet's header: each column's quantity and unit, as the CSV tables name theirs.
std::vector<std::string> header(const Sensor& sensor, const ConversionOptions& options,
                                const Output& output) {
    const std::string unit(unitInfo(options.unit).csvSymbol);
    const std::string signal = signalColumnName(sensor);
    std::vector<std::string> names{"%", "t/" + unit};
    if (sensor.hasJunction()) {
        const double terminals = junctionIn(options);
        names.push_back(signal + " (reference junction 0 °C)");
        names.push_back("source/" + std::string(sensor.signalUnit()) + " (terminals " +
                        table::rowValueText(terminals) + " " + unit + ")");
    } else {
        names.push_back(options.calibrated() ? signal + " (calibrated)" : signal);
    }
    if (options.leads) {
        names.push_back(signal + " (through the leads)");
        names.push_back("lead error/" + unit);
    }
    names.push_back("output/" + std::string(output.unit));
    return names;
}

// A row's cells, with what the instrument reads through the leads and the error they would
// cause uncorrected before the output, as the header names them.
std::vector<std::string> cells(const LoopCheckRow& row, const Sensor& sensor,
                               const ConversionOptions& options) {
    std::vector<std::string> cells = engineer::loopCells(row);
    if (!options.leads) return cells;
    const Options through = options.forLibrary();
    std::string error;
    try {
        error = formatTemperature(sensor.leadError(row.temperature, through));
    } catch (const OutOfRange&) {  // beyond the range with the leads left in: no figure
    }
    cells.insert(cells.end() - 1, {formatSignal(sensor.signal(row.temperature, through)), error});
    return cells;
}

}  // namespace

// The loop-check sheet of a transmitter ranged LOW…HIGH on TYPE, from libkelvora's builder as
// the engineer's window's tab makes it: at each check point the temperature, the signal at a
// 0 °C reference, for a thermocouple the EMF to source with the terminals at --cj, and the
// output to expect. UTF-8 CSV or TSV without a byte-order mark, LF line ends.
int loop(const LoopArguments& arguments, Streams streams) {
    std::ostream& err = streams.err;
    ConversionOptions options;
    std::string problem;
    if (!readConversionOptions(arguments.options, options, problem))
        return usageError(err, problem, "loop");
    const std::optional<double> low = finiteNumber(arguments.low),
                                high = finiteNumber(arguments.high);
    if (!low || !high)
        return usageError(err,
                          "LOW and HIGH take temperatures, not '" +
                              printable(low ? arguments.high : arguments.low) + "'",
                          "loop");
    Output output;
    LoopCheckRequest request;
    if (arguments.output) problem = readOutput(*arguments.output, output);
    if (problem.empty() && arguments.points)
        problem = readPoints(*arguments.points, request.points);
    if (!problem.empty()) return usageError(err, problem, "loop");
    const auto sensor = sensorFor(arguments.type, options);
    if (const auto* refused = std::get_if<std::string>(&sensor))
        return usageError(err, *refused, "loop");

    request.low = *low;
    request.high = *high;
    request.outputLow = output.low;
    request.outputHigh = output.high;
    request.junction = options.junction;
    request.unit = options.unit;
    std::vector<LoopCheckRow> rows;
    try {
        rows = loopCheck(std::get<Sensor>(sensor), request);
    } catch (const OutOfRange& refused) {
        err << refusalLine(refusalWords(refused, std::get<Sensor>(sensor))) << '\n';
        return kExitMessage;
    } catch (const std::logic_error& refused) {  // LoopCheckRefused
        err << refusalLine(refused.what()) << '\n';
        return kExitMessage;
    }

    const char delimiter = arguments.tsv ? '\t' : ',';
    std::string sheet = csvRecord(header(std::get<Sensor>(sensor), options, output), delimiter);
    for (const LoopCheckRow& row : rows)
        sheet += csvRecord(cells(row, std::get<Sensor>(sensor), options), delimiter);

    // A file takes the sheet whole or keeps what it held.
    const bool toOutput = !arguments.out || *arguments.out == "-";
    std::optional<table::OutputTableFile> stream;
    std::optional<table::DiskTableFile> disk;
    if (toOutput)
        stream.emplace(streams.out, table::TextEncoding::Utf8,
                       &streams.out == &std::cout ? STDOUT_FILENO : -1);
    else
        disk.emplace(pathFromUtf8(*arguments.out), table::TextEncoding::Utf8);
    table::TableFile& file = toOutput ? static_cast<table::TableFile&>(*stream) : *disk;
    if (!file.begin([&sheet] { return sheet.size(); }) || !file.write(sheet) || !file.finish()) {
        if (toOutput) return outputError(err);
        file.discard();
        err << "kelvora-cli: "
            << fillText(translated(kCannotWrite),
                        {{"path", printable(*arguments.out)}, {"reason", file.lastError()}})
            << '\n';
        return kExitMessage;
    }
    return 0;
}

}  // namespace kelvora::cli
