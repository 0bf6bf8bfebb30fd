// SPDX-License-Identifier: MIT
#include "app/cli/cli.h"

#include <CLI/CLI.hpp>
#include <algorithm>
#include <initializer_list>
#include <ostream>
#include <variant>
#include <vector>

#include "app/cli/commands.h"
#include "app/cli/examples.h"
#include "app/cli/help_text.h"
#include "app/cli/printable.h"
#include "app/cli/usage.h"
#include "common/version.h"

namespace kelvora::cli {
namespace {

using Arguments = std::variant<ConvertArguments, TableArguments, ColumnArguments, LoopArguments,
                               TypesArguments, VerifyArguments>;

constexpr std::size_t kNameColumn = 24;

// A description broken into lines that fit beside the names' column.
std::string described(std::string_view text) {
    std::string lines = wrapped(text, 0, 79 - kNameColumn);
    if (!lines.empty()) lines.pop_back();
    return lines;
}

// An option taking a value named `value` in the help.
template <typename T>
CLI::Option* option(CLI::App& command, const std::string& name, T& target, std::string_view value,
                    std::string_view description) {
    return command.add_option(name, target, described(description))->type_name(std::string(value));
}

// Flags are given once, and never with a value (--exact=false is an error, not a no).
CLI::Option* flag(CLI::App& command, const std::string& name, bool& value,
                  std::string_view description) {
    return command.add_flag(name, value, described(description))
        ->multi_option_policy(CLI::MultiOptionPolicy::Throw)
        ->disable_flag_override();
}

void addConversionOptions(CLI::App& command, OptionTexts& options) {
    option(command, "--junction,--cj", options.junction, "T",
           "thermocouples: the reference junction at T (in --unit) instead of 0 °C");
    option(command, "--unit", options.unit, "C|F|K",
           "the unit of every temperature read and written, T of --junction among them; the "
           "limits are checked in °C");
    option(command, "--cvd", options.calibration, "R0,A,B,C",
           "platinum types: a calibrated sensor's Callendar–Van Dusen coefficients from its "
           "certificate, in place of the type's; its range stays");
    flag(command, "--exact", options.exact,
         "EMF or resistance to temperature solves the forward function itself, to 1e-9 mV or Ω, "
         "instead of the standard's inverse");
}

// A command with its description and, after its options, its examples from the table.
CLI::App& addCommand(CLI::App& app, const Command& c) {
    CLI::App& command = *app.add_subcommand(std::string(c.name), wrapped(c.summary, 0));
    command.footer(commandFooter(c.name));
    command.set_help_flag("-h,--help", "prints this help");
    return command;
}

// A required operand, named in the help without a type.
template <typename T>
void positional(CLI::App& command, const std::string& name, T& target,
                std::string_view description) {
    command.add_option(name, target, described(description))->required()->type_name("");
}

// At most one of the options.
void oneOf(std::initializer_list<CLI::Option*> options) {
    for (auto a = options.begin(); a != options.end(); ++a)
        for (auto b = a + 1; b != options.end(); ++b) (*a)->excludes(*b);
}

void addType(CLI::App& command, std::string& type) {
    positional(command, "TYPE", type, "a thermocouple letter or a resistance thermometer");
}

// The commands and their arguments, filled in as CLI11 parses them.
struct Parser {
    CLI::App app{"", "kelvora-cli"};
    ConvertArguments convert;
    TableArguments table;
    ColumnArguments column;
    LoopArguments loop;
    VerifyArguments verify;
    bool temperature = false, emf = false, resistance = false, signal = false;
    std::optional<std::string> columnTemperature, columnEmf, columnResistance, columnSignal;
    std::string format = "gbk", loopFormat = "csv", verifyFormat = "text";

    Parser() {
        app.set_version_flag("--version", std::string("kelvora-cli ") + kVersionText,
                             "prints the version");
        app.require_subcommand(1);
        app.get_formatter()->column_width(kNameColumn);
        for (const Command& c : kCommands) {
            CLI::App& command = addCommand(app, c);
            if (c.name == "convert") addConvert(command);
            if (c.name == "table") addTable(command);
            if (c.name == "column") addColumn(command);
            if (c.name == "loop") addLoop(command);
            if (c.name == "verify") addVerify(command);
        }
    }

    void addConvert(CLI::App& c) {
        addType(c, convert.type);
        positional(c, "VALUE", convert.values,
                   "a value as the field takes it; - reads values from standard input");
        oneOf({flag(c, "--temp", temperature, "each VALUE is a temperature"),
               flag(c, "--emf", emf, "each VALUE is an EMF in mV (thermocouples)"),
               flag(c, "--res", resistance, "each VALUE is a resistance in Ω (RTDs)"),
               flag(c, "--signal", signal, "each VALUE is the sensor's signal, whichever it is")});
        addConversionOptions(c, convert.options);
        flag(c, "--as-window", convert.asWindow,
             "each line holds what the window's field shows, a refused value's too (a range end, "
             "0.000 under a message box), the messages as the window words them");
    }

    void addTable(CLI::App& t) {
        addType(t, table.type);
        positional(t, "KIND", table.kind, "R(t) or t(R) for RTDs, E(t) or t(E) for thermocouples");
        positional(t, "START", table.start, "the first row's value");
        positional(t, "END", table.end, "the last row's value at most");
        positional(t, "STEP", table.step, "from one row to the next");
        option(t, "--dir", table.directory, "DIR",
               "the directory the table goes to under its own name (default: the current one)")
            ->excludes(
                option(t, "--out", table.out, "FILE",
                       "the file to write; - is standard output. A file takes the table only once "
                       "it is complete, and is never a symbolic link or a special file (the "
                       "folders on the way are yours to choose)"));
        option(t, "--format", format, "gbk|csv",
               "gbk: the export window's file; csv: UTF-8, comma-separated, a header naming each "
               "column with its unit, LF line ends")
            ->check(CLI::IsMember({"gbk", "csv"}));
        addConversionOptions(t, table.options);
    }

    void addColumn(CLI::App& c) {
        addType(c, column.type);
        c.add_option("FILE", column.file, described("the logger's file; - or none: standard input"))
            ->type_name("");
        oneOf({option(c, "--temp", columnTemperature, "N", "column N holds temperatures"),
               option(c, "--emf", columnEmf, "N", "column N holds EMF in mV (thermocouples)"),
               option(c, "--res", columnResistance, "N", "column N holds resistances in Ω (RTDs)"),
               option(c, "--signal", columnSignal, "N",
                      "column N holds the sensor's signal, whichever it is")});
        addConversionOptions(c, column.options);
        option(c, "--cj-column", column.junctionColumn, "M",
               "column M holds each row's reference junction (in --unit)")
            ->excludes(c.get_option("--junction"));
        option(c, "--delimiter", column.delimiter, "D",
               "the delimiter; by default whichever of comma, tab and semicolon the first line "
               "holds most");
    }

    void addLoop(CLI::App& l) {
        addType(l, loop.type);
        positional(l, "LOW", loop.low, "the transmitter's range from this temperature (in --unit)");
        positional(l, "HIGH", loop.high, "to this one");
        option(l, "--points", loop.points, "P,...",
               "the check points in % of the range (default 0,25,50,75,100)");
        option(l, "--output", loop.output, "LOW,HIGH",
               "the output at 0 % and at 100 %, in mA, or in V with a V after it, 1,5V (default "
               "4,20)");
        option(l, "--format", loopFormat, "csv|tsv",
               "comma- or tab-separated: UTF-8, a header naming each column with its unit, LF "
               "line ends")
            ->check(CLI::IsMember({"csv", "tsv"}));
        option(l, "--out", loop.out, "FILE", "the file to write; - or none: standard output");
        addConversionOptions(l, loop.options);
    }

    void addVerify(CLI::App& v) {
        option(v, "--format", verifyFormat, "text|csv",
               "csv: one line a figure, for a lab's records")
            ->check(CLI::IsMember({"text", "csv"}));
    }

    // The command given, with its arguments; a problem goes to `problem`.
    Arguments arguments(std::string& problem) {
        const std::string name = app.get_subcommands().front()->get_name();
        if (name == "convert") {
            for (const auto& [option, given] : {std::pair{"--temp", temperature},
                                                {"--emf", emf},
                                                {"--res", resistance},
                                                {"--signal", signal}})
                if (given) convert.direction = option;
            if (convert.direction.empty()) problem = "give one of --temp, --emf, --res";
            return convert;
        }
        if (name == "table") {
            table.csv = format == "csv";
            return table;
        }
        if (name == "column") {
            for (const auto& [option, given] : {std::pair{"--temp", &columnTemperature},
                                                {"--emf", &columnEmf},
                                                {"--res", &columnResistance},
                                                {"--signal", &columnSignal}})
                if (*given) column.direction = option, column.column = **given;
            if (column.direction.empty()) problem = "give one of --temp N, --emf N, --res N";
            return column;
        }
        if (name == "loop") {
            loop.tsv = loopFormat == "tsv";
            return loop;
        }
        if (name == "verify") {
            verify.csv = verifyFormat == "csv";
            return verify;
        }
        return TypesArguments{};
    }
};

// The help asked for, on standard output: of the command given, or of them all.
int help(const Parser& parser, std::ostream& out, std::ostream& err) {
    const auto given = parser.app.get_subcommands();
    out << (given.empty() ? overallHelp() : given.front()->help("kelvora-cli"));
    if (!out.flush()) return outputError(err);
    return 0;
}

}  // namespace

int run(std::span<const std::string> args, std::istream& in, std::ostream& out, std::ostream& err) {
    // A first word that is neither an option nor a command (CLI11 would only say that one is
    // missing).
    if (!args.empty() && !args[0].starts_with("-") &&
        std::none_of(kCommands.begin(), kCommands.end(),
                     [&args](const Command& c) { return c.name == args[0]; }))
        return usageError(err, "unknown command " + inQuotes(args[0]));
    Parser parser;
    std::vector<std::string> reversed(args.rbegin(), args.rend());  // as CLI11 takes them
    try {
        parser.app.parse(reversed);
    } catch (const CLI::CallForHelp&) {
        return help(parser, out, err);
    } catch (const CLI::CallForVersion& version) {
        out << version.what() << '\n';
        if (!out.flush()) return outputError(err);
        return 0;
    } catch (const CLI::ParseError& e) {
        const auto given = parser.app.get_subcommands();
        return usageError(err, printable(e.what()),
                          given.empty() ? std::string_view{} : given.front()->get_name());
    }
    std::string problem;
    const Arguments arguments = parser.arguments(problem);
    const std::string name = parser.app.get_subcommands().front()->get_name();
    if (!problem.empty()) return usageError(err, problem, name);
    const Streams streams{in, out, err};
    if (const auto* a = std::get_if<ConvertArguments>(&arguments)) return convert(*a, streams);
    if (const auto* a = std::get_if<TableArguments>(&arguments)) return table(*a, streams);
    if (const auto* a = std::get_if<ColumnArguments>(&arguments)) return column(*a, streams);
    if (const auto* a = std::get_if<LoopArguments>(&arguments)) return loop(*a, streams);
    if (const auto* a = std::get_if<VerifyArguments>(&arguments)) return verify(*a, streams);
    return types(std::get<TypesArguments>(arguments), streams);
}

}  // namespace kelvora::cli
