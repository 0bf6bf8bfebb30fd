// SPDX-License-Identifier: MIT
#include "app/cli/cli.h"

#include <CLI/CLI.hpp>
#include <algorithm>
#include <cstdlib>
#include <initializer_list>
#include <ostream>
#include <stdexcept>
#include <variant>
#include <vector>

#include "app/cli/commands.h"
#include "app/cli/examples.h"
#include "app/cli/help_text.h"
#include "app/cli/language.h"
#include "app/cli/option_scan.h"
#include "app/cli/option_table.h"
#include "app/cli/printable.h"
#include "app/cli/usage.h"
#include "common/version.h"

namespace kelvora::cli {
namespace {

using Arguments =
    std::variant<ConvertArguments, TableArguments, ColumnArguments, LoopArguments,
                 DiagnoseArguments, ToleranceArguments, TypesArguments, VerifyArguments>;

// The table's row for an option or operand of `command`: the parser takes no option the help
// does not describe.
const OptionRow& rowOf(const CLI::App& command, const std::string& names) {
    // The row is looked up under the command's own name. The top-level app is called kelvora-cli,
    // so its options have their rows under that name.
    const OptionRow* row = findOption(command.get_name(), names);
    // Thrown while Parser is being built, which run does before its try block, so a missing row is
    // never reported as the user's bad usage.
    if (!row) throw std::logic_error(names + " has no row in the table of options");
    return *row;
}

// An option taking a value, named in the help as its row says.
template <typename T>
CLI::Option* option(CLI::App& command, const std::string& names, T& target) {
    const OptionRow& row = rowOf(command, names);
    return command.add_option(names, target, std::string(row.description))
        ->type_name(std::string(row.value));
}

// An option whose value is one of the words its row names, "gbk|csv".
template <typename T>
CLI::Option* choice(CLI::App& command, const std::string& names, T& target) {
    const std::string words(rowOf(command, names).value);
    // The words are captured by copy because CLI11 keeps the check and calls it during the parse,
    // long after this function has returned.
    const auto check = [words](const std::string& given) {
        // Compares one word at a time. With "gbk|csv" the first bar is at 3, so "gbk" is compared
        // and four characters dropped; then no bar is found, "csv" is compared whole and the rest
        // becomes empty. Only a full word matches, in the same case, and an empty result is how a
        // CLI11 check says the value is good.
        for (std::string_view rest = words; !rest.empty();) {
            const std::size_t bar = rest.find('|');
            if (rest.substr(0, bar) == given) return std::string();
            rest.remove_prefix(bar == std::string_view::npos ? rest.size() : bar + 1);
        }
        return "takes " + words + ", not " + inQuotes(given);
    };
    return option(command, names, target)->check(CLI::Validator(check, ""));
}

// Flags are given once, and never with a value (--exact=false is an error, not a no).
CLI::Option* flag(CLI::App& command, const std::string& names, bool& value) {
    return command.add_flag(names, value, std::string(rowOf(command, names).description))
        ->multi_option_policy(CLI::MultiOptionPolicy::Throw)
        ->disable_flag_override();
}

void addConversionOptions(CLI::App& command, OptionTexts& options) {
    option(command, "--junction,--cj", options.junction);
    option(command, "--unit", options.unit);
    option(command, "--cvd", options.calibration);
    option(command, "--coef", options.coefficients);
    flag(command, "--exact", options.exact);
}

// A resistance thermometer's leads: the wiring, and each lead's resistance or its cable.
void addLeadOptions(CLI::App& command, LeadTexts& leads) {
    choice(command, "--wires", leads.wires);
    CLI::Option* perWire = option(command, "--leads", leads.perWire);
    CLI::Option* length = option(command, "--lead-length", leads.length);
    CLI::Option* perMetre = option(command, "--lead-ohm-per-m", leads.perMetre);
    // Length and resistance per metre only make sense together, so each needs the other. Excluding
    // --leads from the length alone is enough: --lead-ohm-per-m beside --leads still demands
    // --lead-length, which --leads rules out.
    length->needs(perMetre)->excludes(perWire);
    perMetre->needs(length);
    option(command, "--mismatch", leads.mismatch);
}

// A command with its summary; its help comes from the tables (commandHelp).
CLI::App& addCommand(CLI::App& app, const Command& c) {
    // The app owns the subcommand, so the reference holds for as long as the app does. The name
    // given here is also the one rowOf looks up, for the help flag below and for each option added
    // later.
    CLI::App& command = *app.add_subcommand(std::string(c.name), std::string(c.summary));
    // The row's key must be spelled as the table has it, "--help,-h"; CLI11 gets the same two
    // names in another order.
    command.set_help_flag("-h,--help", std::string(rowOf(command, "--help,-h").description));
    return command;
}

// A required operand.
template <typename T>
void positional(CLI::App& command, const std::string& name, T& target) {
    // CLI11 takes a name without leading dashes as an operand, and operands are filled in the
    // order they are added, so the order of these calls is the order on the command line.
    command.add_option(name, target, std::string(rowOf(command, name).description))->required();
}

// At most one of the options.
void oneOf(std::initializer_list<CLI::Option*> options) {
    // An exclusion works in both directions in CLI11, so each pair is visited once: four options
    // make six pairs. Giving none of them passes here; arguments() reports that.
    for (auto a = options.begin(); a != options.end(); ++a)
        for (auto b = a + 1; b != options.end(); ++b) (*a)->excludes(*b);
}

void addType(CLI::App& command, std::string& type) { positional(command, "TYPE", type); }

// The commands and their arguments, filled in as CLI11 parses them.
struct Parser {
    // CLI11 keeps references to the members below and writes to them during the parse, so a Parser
    // must stay where it was built until arguments() has read them.
    CLI::App app{"", "kelvora-cli"};
    ConvertArguments convert;
    TableArguments table;
    ColumnArguments column;
    LoopArguments loop;
    DiagnoseArguments diagnose;
    ToleranceArguments tolerance;
    VerifyArguments verify;
    // The options that pick a direction land in these separate members first; arguments() folds
    // the one that was given into the command's direction. The optional ones also carry a value,
    // and being empty means the option was not given.
    bool temperature = false, emf = false, resistance = false, signal = false;
    std::optional<std::string> columnTemperature, columnEmf, columnResistance, columnSignal;
    std::optional<std::string> diagnosedEmf, diagnosedResistance, diagnosedSignal;
    // These are the defaults: CLI11 leaves a target alone when its option is absent. Each must be
    // one of the words in its option's row, since a default is not run through the check in
    // choice.
    std::string format = "gbk", loopFormat = "csv", verifyFormat = "text";
    std::string element = "wire-wound";

    Parser() {
        app.set_version_flag("--version", std::string("kelvora-cli ") + kVersionText,
                             std::string(rowOf(app, "--version").description));
        // Exactly one command is required, and arguments() and run rely on it when they take the
        // front of the parsed subcommands.
        app.require_subcommand(1);
        // On Windows CLI11 would read "/nonexistent/x.csv" as an option "/nonexistent": a path
        // is a path everywhere.
        app.allow_windows_style_options(false);
        // A command whose name matches no branch gets its help flag and nothing else, and
        // arguments() then turns it into TypesArguments. A new command with arguments needs a
        // branch both here and there.
        for (const Command& c : kCommands) {
            CLI::App& command = addCommand(app, c);
            if (c.name == "convert") addConvert(command);
            if (c.name == "table") addTable(command);
            if (c.name == "column") addColumn(command);
            if (c.name == "loop") addLoop(command);
            if (c.name == "diagnose") addDiagnose(command);
            if (c.name == "tolerance") addTolerance(command);
            if (c.name == "verify") addVerify(command);
        }
    }

    void addConvert(CLI::App& c) {
        addType(c, convert.type);
        positional(c, "VALUE", convert.values);
        oneOf({flag(c, "--temp", temperature), flag(c, "--emf", emf), flag(c, "--res", resistance),
               flag(c, "--signal", signal)});
        addConversionOptions(c, convert.options);
        addLeadOptions(c, convert.options.leads);
        flag(c, "--as-window", convert.asWindow);
    }

    void addTable(CLI::App& t) {
        addType(t, table.type);
        positional(t, "KIND", table.kind);
        positional(t, "START", table.start);
        positional(t, "END", table.end);
        positional(t, "STEP", table.step);
        // The two destinations rule each other out, but neither is required at this point.
        option(t, "--dir", table.directory)->excludes(option(t, "--out", table.out));
        choice(t, "--format", format);
        addConversionOptions(t, table.options);
    }

    void addColumn(CLI::App& c) {
        addType(c, column.type);
        // Added directly instead of through positional, which would make it required: without FILE
        // the default in ColumnArguments stands.
        c.add_option("FILE", column.file, std::string(rowOf(c, "FILE").description));
        oneOf({option(c, "--temp", columnTemperature), option(c, "--emf", columnEmf),
               option(c, "--res", columnResistance), option(c, "--signal", columnSignal)});
        addConversionOptions(c, column.options);
        addLeadOptions(c, column.options.leads);
        // get_option throws when the option does not exist, so this must come after
        // addConversionOptions, which adds --junction.
        option(c, "--cj-column", column.junctionColumn)->excludes(c.get_option("--junction"));
        option(c, "--delimiter", column.delimiter);
    }

    void addLoop(CLI::App& l) {
        addType(l, loop.type);
        positional(l, "LOW", loop.low);
        positional(l, "HIGH", loop.high);
        option(l, "--points", loop.points);
        option(l, "--output", loop.output);
        choice(l, "--format", loopFormat);
        option(l, "--out", loop.out);
        addConversionOptions(l, loop.options);
        addLeadOptions(l, loop.options.leads);
    }

    void addTolerance(CLI::App& t) {
        addType(t, tolerance.type);
        positional(t, "CLASS", tolerance.cls);
        positional(t, "T", tolerance.temperatures);
        choice(t, "--element", element);
        option(t, "--unit", tolerance.options.unit);
    }

    void addDiagnose(CLI::App& d) {
        addType(d, diagnose.type);
        oneOf({option(d, "--emf", diagnosedEmf), option(d, "--res", diagnosedResistance),
               option(d, "--signal", diagnosedSignal)});
        // Only the junction and the unit are taken from the conversion options, so
        // addConversionOptions, which would also accept --cvd, --coef and --exact, is not used.
        option(d, "--junction,--cj", diagnose.options.junction);
        option(d, "--cable", diagnose.cable);
        option(d, "--leads", diagnose.leads);
        option(d, "--expect", diagnose.expect);
        option(d, "--unit", diagnose.options.unit);
    }

    void addVerify(CLI::App& v) { choice(v, "--format", verifyFormat); }

    // The command given, with its arguments; a problem goes to `problem`.
    Arguments arguments(std::string& problem) {
        // Valid only after a successful parse, as front() needs a parsed command. When a problem
        // is set the arguments are still returned, so the caller must look at the problem first.
        const std::string name = app.get_subcommands().front()->get_name();
        if (name == "convert") {
            // oneOf lets at most one flag through, so at most one assignment happens: --emf makes
            // the direction "--emf", dashes included.
            for (const auto& [option, given] : {std::pair{"--temp", temperature},
                                                {"--emf", emf},
                                                {"--res", resistance},
                                                {"--signal", signal}})
                if (given) convert.direction = option;
            if (convert.direction.empty()) problem = "give one of --temp, --emf, --res";
            return convert;
        }
        if (name == "table") {
            // choice has already limited the word to those in the table, so comparing with one of
            // them settles the format; the default "gbk" gives false.
            table.csv = format == "csv";
            return table;
        }
        if (name == "column") {
            // The pairs point at the optionals, so the first star reaches the optional and the
            // second its text: "--emf 3" gives the direction "--emf" and the column "3".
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
        if (name == "diagnose") {
            for (const auto& [option, given] : {std::pair{"--emf", &diagnosedEmf},
                                                {"--res", &diagnosedResistance},
                                                {"--signal", &diagnosedSignal}})
                if (*given) diagnose.direction = option, diagnose.value = **given;
            if (diagnose.direction.empty()) problem = "give one of --emf VALUE, --res VALUE";
            return diagnose;
        }
        if (name == "tolerance") {
            tolerance.film = element == "film";
            return tolerance;
        }
        if (name == "verify") {
            verify.csv = verifyFormat == "csv";
            return verify;
        }
        return TypesArguments{};
    }
};

// The language a leading --lang names, taken off `args`; the locale's when none is given, nothing
// for a word that names none.
std::optional<Language> chosenLanguage(std::span<const std::string>& args) {
    // Only the first argument is examined. A --lang further along stays in the arguments for the
    // later checks, and "--language" does not match either form.
    if (args.empty() || !(args[0] == "--lang" || args[0].starts_with("--lang=")))
        return localeLanguage([](const char* name) -> const char* { return std::getenv(name); });
    // In the joined form the word starts after the seven characters of "--lang=", so "--lang=en"
    // yields "en".
    const bool joined = args[0] != "--lang";
    // Each branch a view of its own: a mixed conditional would make a temporary string of
    // args[1] and leave the view dangling.
    const std::string_view word = joined            ? std::string_view(args[0]).substr(7)
                                  : args.size() > 1 ? std::string_view(args[1])
                                                    : std::string_view();
    // Drops one argument for "--lang=en" and two for "--lang en". A lone --lang has nothing after
    // it, so only one is dropped; taking two would run past the end of the span.
    args = args.subspan(joined || args.size() < 2 ? 1 : 2);
    return languageNamed(word);
}

// The help asked for, on standard output: of the command given, or of them all.
int help(const Parser& parser, std::ostream& out, std::ostream& err) {
    // Help can be asked for before any command is named, so this list may be empty, unlike in
    // arguments().
    const auto given = parser.app.get_subcommands();
    const Language language = spokenLanguage();
    out << (given.empty() ? overallHelp(language)
                          : commandHelp(given.front()->get_name(), language));
    // Output is buffered, so a full disk or closed pipe may only show once it is flushed; without
    // this the failure would still end in status 0.
    if (!out.flush()) return outputError(err);
    return 0;
}

}  // namespace

// Each stage returns on failure, so a command starts only when the language, the words, the parse
// and the choice of direction have all passed. The language comes off the front first because the
// checks after it expect the command or an option there.
int run(std::span<const std::string> args, std::istream& in, std::ostream& out, std::ostream& err) {
    const std::optional<Language> language = chosenLanguage(args);
    // The language is set before anything can be printed, with Chinese standing in when --lang
    // names none, so the refusal below already has one to use.
    speak(language.value_or(Language::Chinese));
    if (!language)
        return usageError(
            err, "--lang takes " + std::string(findOption("kelvora-cli", "--lang")->value));
    // A first word that is neither an option nor a command (CLI11 would only say that one is
    // missing).
    if (!args.empty() && !args[0].starts_with("-") &&
        std::none_of(kCommands.begin(), kCommands.end(),
                     [&args](const Command& c) { return c.name == args[0]; }))
        return usageError(err, "unknown command " + inQuotes(args[0]));
    // Checked ahead of CLI11 so that the message can name the option and the command it was given
    // to.
    if (const auto unknown = unknownOption(args))
        return usageError(err, "unknown option " + inQuotes(unknown->name), unknown->command);
    Parser parser;
    // CLI11 consumes this vector from the back, so the command, first on the command line, has to
    // be its last element.
    std::vector<std::string> reversed(args.rbegin(), args.rend());  // as CLI11 takes them
    try {
        // CLI11 reports help and version by throwing types derived from ParseError, so their
        // handlers must stand before the general one or both would end as usage errors.
        parser.app.parse(reversed);
    } catch (const CLI::CallForHelp&) {
        return help(parser, out, err);
    } catch (const CLI::CallForVersion& version) {
        out << version.what() << '\n';
        if (!out.flush()) return outputError(err);
        return 0;
    } catch (const CLI::ParseError& e) {
        const auto given = parser.app.get_subcommands();
        // The message may repeat words from the command line, hence printable. The command's name
        // is a view into the parser's app, which is still alive during the call.
        return usageError(err, printable(e.what()),
                          given.empty() ? std::string_view{} : given.front()->get_name());
    }
    std::string problem;
    const Arguments arguments = parser.arguments(problem);
    const std::string name = parser.app.get_subcommands().front()->get_name();
    if (!problem.empty()) return usageError(err, problem, name);
    const Streams streams{in, out, err};
    // The commands receive references into this variant, and column keeps one for its whole run,
    // so it has to live until the command returns.
    if (const auto* a = std::get_if<ConvertArguments>(&arguments)) return convert(*a, streams);
    if (const auto* a = std::get_if<TableArguments>(&arguments)) return table(*a, streams);
    if (const auto* a = std::get_if<ColumnArguments>(&arguments)) return column(*a, streams);
    if (const auto* a = std::get_if<LoopArguments>(&arguments)) return loop(*a, streams);
    if (const auto* a = std::get_if<DiagnoseArguments>(&arguments)) return diagnose(*a, streams);
    if (const auto* a = std::get_if<ToleranceArguments>(&arguments)) return tolerance(*a, streams);
    if (const auto* a = std::get_if<VerifyArguments>(&arguments)) return verify(*a, streams);
    // std::get throws if another alternative is held, so a type added to Arguments needs its own
    // line above this one.
    return types(std::get<TypesArguments>(arguments), streams);
}

}  // namespace kelvora::cli
