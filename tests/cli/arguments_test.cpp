// SPDX-License-Identifier: MIT
// kelvora-cli's command line: strict options, the forms a shell passes them in, help and
// version from the table of commands and examples, and the exit statuses.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/cli/examples.h"
#include "app/cli/help_text.h"
#include "app/cli/option_table.h"
#include "app/cli/published_points.h"
#include "common/version.h"
#include "tests/cli/run_cli.h"

namespace kelvora::cli {
namespace {

// Joins the arguments with single spaces for failure messages: {"convert", "K"} becomes "convert
// K", and an empty list an empty string. Nothing is quoted, so an argument that holds a space
// looks like two.
std::string shown(const std::vector<std::string>& args) {
    std::string line;
    for (const std::string& arg : args) line += (line.empty() ? "" : " ") + arg;
    return line;
}

// Each once printed a number, usually a wrong one, with exit 0, or silently took one of two.
TEST(Arguments, misuse_is_bad_usage_with_the_usage_on_standard_error_and_nothing_printed) {
    // The first entry runs the program with no arguments at all. Several others hold a complete,
    // valid conversion with one thing wrong beside it, such as an unknown option, a repeated
    // junction or a flag given a value, so a parser that stops at the first usable part would
    // print a number and fail here.
    const std::vector<std::vector<std::string>> misuses = {
        {},
        {"frobnicate"},
        {"convert"},
        {"convert", "K", "--exat", "--temp", "1"},
        {"convert", "K", "--temp", "100", "--exat"},
        {"convert", "K", "1"},
        {"convert", "K", "--temp", "--temp", "1"},
        {"convert", "K", "--temp", "--emf", "1"},
        {"convert", "K", "--exact=false", "--temp", "1"},
        {"convert", "K", "--temp", "1", "--cj", "1", "--cj", "2"},
        {"convert", "K", "--temp", "1", "--junction", "1", "--cj", "2"},
        {"convert", "K", "--signal", "--emf", "1"},
        {"convert", "K", "--temp", "1", "--cj", "2000"},
        {"convert", "K", "--temp", "1", "--unit", "R"},
        {"convert", "K", "--res", "1"},
        {"convert", "Pt100", "--emf", "1"},
        {"convert", "Pt100", "--temp", "1", "--cj", "25"},
        {"table", "K", "E(t)", "0", "1", "1", "--out", "a.txt", "--dir", "/nonexistent"},
        {"table", "K", "E(t)", "0", "1", "1", "--out", "a.txt", "--out", "b.txt"},
        {"table", "K", "E(t)", "0", "1", "1", "--format", "xml"},
        {"table", "K", "E(t)", "0", "1"},
        {"table", "K", "R(t)", "0", "1", "1"},
        {"column", "K", "--temp", "1", "--cj", "25", "--cj-column", "2"},
        {"column", "K", "--temp", "1", "--emf", "2"},
        {"column", "K", "1.csv"},
        {"column", "Pt100", "--temp", "1", "--cj-column", "2"},
        {"column", "K", "--junction", "25", "--temp", "1", "--cj-column", "2"},
        {"column", "K", "--signal", "1", "--temp", "2"},
        {"column", "K", "--temp", "1", "--delimiter", "ab"},
        {"types", "K"},
        {"verify", "--format", "pdf"},
    };
    for (const auto& args : misuses) {
        const Result r = runCli(args);
        EXPECT_EQ(r.code, kExitUsage) << shown(args);
        // Searched for anywhere in the text, since the message naming the mistake comes before the
        // usage.
        EXPECT_NE(r.err.find("usage: kelvora-cli "), std::string::npos) << shown(args) << r.err;
        // Standard output has to stay empty even when part of the line made sense, or a script
        // that reads only the output would take a number from a refused command.
        EXPECT_EQ(r.out, "") << shown(args);
    }
}

TEST(Arguments, options_take_their_values_in_either_form_and_negative_numbers_are_values) {
    struct Case {
        std::vector<std::string> args;
        const char* out;
    };
    // The expected numbers follow from type K's 4.096 mV at 100 °C and 1.000 mV at 25 °C: with the
    // junction at 25, 4.096 - 1.000 = 3.096. A junction at -10 has a signal of -0.392, so 0 °C
    // reads 0 + 0.392 = 0.392. In Fahrenheit, 212 is 100 °C and gives 4.096 again.
    const Case cases[] = {
        {{"convert", "K", "--cj=25", "--temp", "100"}, "3.096\n"},
        {{"convert", "K", "--cj", "25", "--temp", "100"}, "3.096\n"},
        {{"convert", "K", "--temp", "100", "--cj", "25"}, "3.096\n"},
        {{"convert", "K", "--temp", "-200", "-5.5"}, "-5.891\n-0.216\n"},
        {{"convert", "K", "--cj", "-10", "--temp", "0"}, "0.392\n"},
        {{"convert", "K", "--temp", "100", "--"}, "4.096\n"},
        {{"convert", "K", "--temp", "--", "-200", "100"}, "-5.891\n4.096\n"},
        {{"convert", "K", "--unit=F", "--temp", "212"}, "4.096\n"},
    };
    for (const Case& c : cases) {
        const Result r = runCli(c.args);
        EXPECT_EQ(r.code, 0) << shown(c.args) << ": " << r.err;
        EXPECT_EQ(r.out, c.out) << shown(c.args);
    }
    // After "--" an option's name is a value, and no number: its line stays empty.
    const Result dashes = runCli({"convert", "K", "--temp", "--", "--help"});
    EXPECT_EQ(dashes.out, "\n");
    // The command line itself was well formed, so this is the status for a value that failed and
    // not the one for bad usage.
    EXPECT_EQ(dashes.code, kExitMessage);
}

// --cj is --junction's short form, and --signal takes whichever signal the type has: each
// pair answers alike, refusals and their words included.
TEST(Arguments, each_spelling_of_an_option_does_the_same) {
    struct Case {
        std::vector<std::string> args;
        std::vector<std::string> same;
        // Standard input for both runs. It is filled for the column cases, which read their rows
        // from there, and stays empty for the rest.
        std::string input = "";
    };
    // The pairs include refusals on purpose, such as a junction of 2000 or a junction for Pt100,
    // because the message must not depend on which spelling was typed.
    const Case cases[] = {
        {{"convert", "K", "--temp", "100", "--junction", "25"},
         {"convert", "K", "--temp", "100", "--cj", "25"}},
        {{"convert", "K", "--temp", "100", "--junction=2000"},
         {"convert", "K", "--temp", "100", "--cj=2000"}},
        {{"convert", "Pt100", "--temp", "1", "--junction", "25"},
         {"convert", "Pt100", "--temp", "1", "--cj", "25"}},
        {{"convert", "K", "--signal", "4.096", "-7"}, {"convert", "K", "--emf", "4.096", "-7"}},
        {{"convert", "K", "--signal", "3.096", "--junction", "25", "--exact"},
         {"convert", "K", "--emf", "3.096", "--cj", "25", "--exact"}},
        {{"convert", "Pt100", "--signal", "138.5055", "0"},
         {"convert", "Pt100", "--res", "138.5055", "0"}},
        {{"convert", "Pt100", "--signal", "110", "--cvd", "100,3.9083e-3,0,0"},
         {"convert", "Pt100", "--res", "110", "--cvd", "100,3.9083e-3,0,0"}},
        {{"column", "K", "--signal", "mV", "--cj-column", "cj"},
         {"column", "K", "--emf", "mV", "--cj-column", "cj"},
         "time,mV,cj\n10:00,3.096,25\n10:01,99,25\n"},
        {{"column", "Cu50", "--signal", "1"}, {"column", "Cu50", "--res", "1"}, "60.704\n0\n"},
        {{"table", "K", "E(t)", "0", "2", "1", "--junction", "25", "--format", "csv", "--out", "-"},
         {"table", "K", "E(t)", "0", "2", "1", "--cj", "25", "--format", "csv", "--out", "-"}},
        {{"loop", "K", "0", "500", "--junction", "25"}, {"loop", "K", "0", "500", "--cj", "25"}},
    };
    for (const Case& c : cases) {
        const Result r = runCli(c.args, c.input);
        const Result same = runCli(c.same, c.input);
        EXPECT_EQ(r.code, same.code) << shown(c.args);
        EXPECT_EQ(r.out, same.out) << shown(c.args);
        EXPECT_EQ(r.err, same.err) << shown(c.args);
        // Two runs that both print nothing would compare equal, so at least one stream has to hold
        // text for the pair to prove anything.
        EXPECT_FALSE(r.out.empty() && r.err.empty()) << shown(c.args);
    }
}

// A signal's own word fits only the types whose signal it is; the words of the refusal stay.
TEST(Arguments, a_signals_word_fits_only_its_own_types) {
    const Result emf = runCli({"convert", "Pt100", "--emf", "1"});
    EXPECT_EQ(emf.code, kExitUsage);
    // rfind with position 0 can match only at the start, so this asks whether the text begins with
    // the message, without searching the rest. The usage that follows is left open.
    EXPECT_EQ(emf.err.rfind("kelvora-cli: --emf does not fit type Pt100\n", 0), 0u) << emf.err;
    const Result res = runCli({"column", "K", "--res", "1"}, "1\n");
    EXPECT_EQ(res.code, kExitUsage);
    EXPECT_EQ(res.err.rfind("kelvora-cli: --res does not fit type K\n", 0), 0u) << res.err;
    const Result junction = runCli({"convert", "Pt100", "--temp", "1", "--junction", "25"});
    // The message says --cj although --junction was typed; that fixed wording is what lets both
    // spellings answer alike.
    EXPECT_EQ(junction.err.rfind("kelvora-cli: --cj is for thermocouples only, not Pt100\n", 0), 0u)
        << junction.err;
}

TEST(Arguments, help_anywhere_prints_the_commands_help_and_version_the_version) {
    // The line is a complete conversion before --help is reached. The output must begin with the
    // help text, so no converted value may be printed ahead of it.
    const Result late = runCliInEnglish({"convert", "K", "--temp", "100", "--help"});
    EXPECT_EQ(late.code, 0);
    EXPECT_EQ(late.out.rfind("converts each VALUE", 0), 0u) << late.out;
    EXPECT_NE(late.out.find("Usage: kelvora-cli convert TYPE --temp|--emf|--res|--signal VALUE..."),
              std::string::npos);
    EXPECT_EQ(late.err, "");
    // Walks the command table, so a command added there is checked without a change to this test.
    for (const Command& c : kCommands) {
        const Result r = runCliInEnglish({std::string(c.name), "--help"});
        EXPECT_EQ(r.code, 0) << c.name;
        EXPECT_NE(r.out.find("Usage: kelvora-cli " + std::string(c.name)), std::string::npos);
        EXPECT_NE(r.out.find("Exit statuses:"), std::string::npos) << c.name;
    }
    // --version is accepted here on its own; after a command it counts as an unknown option, as a
    // case in the next test shows.
    const Result version = runCliInEnglish({"--version"});
    EXPECT_EQ(version.code, 0);
    EXPECT_EQ(version.out, "kelvora-cli " + std::string(kVersionText) + "\n");
}

// -V and --helpp said "A subcommand is required", and an unknown option after a command was
// "not expected": each is named as what it is, before anything else is checked.
TEST(Arguments, an_unknown_option_is_named_as_one_with_the_usage_of_its_place) {
    struct Case {
        std::vector<std::string> args;
        std::string option;
        std::string usage;  // the first line of the usage that follows
    };
    // Mistakes made before any command is known get the program's usage, whose first line is the
    // one for convert. A mistake after table or verify gets that command's own usage instead.
    const std::string program = "usage: kelvora-cli convert TYPE";
    const Case cases[] = {
        {{"-V"}, "-V", program},
        {{"--helpp"}, "--helpp", program},
        {{"--bogus=1", "convert", "K", "--temp", "1"}, "--bogus", program},
        {{"convert", "K", "--temp", "1", "--exat"}, "--exat", program},
        {{"convert", "--bogus"}, "--bogus", program},
        {{"convert", "K", "--temp", "1", "--version"}, "--version", program},
        {{"table", "K", "E(t)", "0", "1", "1", "--junk=3"}, "--junk", "usage: kelvora-cli table"},
        {{"verify", "-x"}, "-x", "usage: kelvora-cli verify"},
    };
    for (const Case& c : cases) {
        const Result r = runCli(c.args);
        EXPECT_EQ(r.code, kExitUsage) << shown(c.args);
        // The match has to be at position 0 and covers both lines, so nothing may come before the
        // message or between it and the usage. The option is named without its value: --bogus=1 is
        // reported as '--bogus'.
        EXPECT_EQ(r.err.find("kelvora-cli: unknown option '" + c.option + "'\n" + c.usage), 0u)
            << shown(c.args) << ": " << r.err;
        EXPECT_EQ(r.out, "") << shown(c.args);
    }
    // An option's value, a negative number, a lone dash and what follows -- are no options.
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{"convert", "K", "--temp", "-5", "-.5"},
          {"convert", "K", "--temp", "1", "--", "-V"},
          {"column", "K", "--temp", "1", "--delimiter", "-", "-"},
          {"loop", "K", "-10", "50", "--points", "-0,50"}})
        EXPECT_EQ(runCli(args, "1\n").err.find("unknown option"), std::string::npos) << shown(args);
}

// Each command's help lists its operands and options from the table, in the project's words:
// none of the parser's own annotations ("Excludes:", "REQUIRED", "{csv,tsv}"). Each option it
// lists is one the command takes.
TEST(Arguments, each_commands_help_lists_every_option_it_takes_in_its_own_words) {
    for (const Command& c : kCommands) {
        const std::string command(c.name);
        const Result help = runCli({command, "--help"});
        ASSERT_EQ(help.code, 0) << command;
        // runCli asks for no language, and the expected text is the Chinese one. Tests that look
        // for English words go through runCliInEnglish instead.
        EXPECT_EQ(help.out, commandHelp(command, Language::Chinese));
        for (const char* annotation : {"Excludes", "REQUIRED", "{", "[OPTIONS]", "TEXT"})
            EXPECT_EQ(help.out.find(annotation), std::string::npos)
                << command << ": " << annotation;
        for (const OptionRow& row : kOptions) {
            if (!takes(row, command)) continue;
            // Rebuilds the start of the help line as it is laid out: two spaces, the option's
            // names, then a space and its value word if it has one. A change to that layout has to
            // be made here too.
            std::string listed(2, ' ');
            listed += optionNames(row);
            if (!row.value.empty()) listed.append(" ").append(row.value);
            EXPECT_NE(help.out.find(listed), std::string::npos) << command << " " << row.names;
            // An operand has no name to type, so being listed is all that can be checked for it.
            if (isOperand(row)) continue;
            // The first of the comma-separated names. Without a comma, find gives npos and substr
            // takes the whole text.
            const std::string name(row.names.substr(0, row.names.find(',')));
            std::vector<std::string> args{command, name};
            // The value word doubles as a sample value. Where it offers alternatives, as in "a|b",
            // the first one, "a", is passed, so the parser gets something it can accept.
            if (!row.value.empty()) args.emplace_back(row.value.substr(0, row.value.find('|')));
            // With --help at the end the command needs none of its operands, and exit 0 shows that
            // the parser took the option. An unknown option would be refused as bad usage.
            args.push_back("--help");
            const Result taken = runCli(args);
            EXPECT_EQ(taken.code, 0) << shown(args) << ": " << taken.err;
        }
    }
}

// The overall help is laid out from the table, so it names every command, every example with
// what it prints, and every exit status.
TEST(Arguments, the_help_holds_every_command_example_and_exit_status_of_the_table) {
    const Result help = runCli({"--help"});
    ASSERT_EQ(help.code, 0);
    for (const Command& c : kCommands)
        EXPECT_NE(help.out.find("kelvora-cli " + std::string(c.name)), std::string::npos);
    for (const Example& e : kExamples) {
        // The indent before and the newline after make this match a whole line, so an example that
        // is only the beginning of a longer one doesn't count.
        EXPECT_NE(help.out.find("  " + std::string(e.command) + "\n"), std::string::npos)
            << e.command;
        // Takes the output line by line, since the help indents each line separately. For
        // "3.096\n", end is 5 and six characters are dropped, which leaves nothing and ends the
        // loop. Each non-empty output in the table must therefore end with a newline: otherwise
        // end is npos, end + 1 wraps to 0 and rest never shrinks.
        for (std::string_view rest = e.output; !rest.empty();) {
            const std::size_t end = rest.find('\n');
            EXPECT_NE(help.out.find("        " + std::string(rest.substr(0, end)) + "\n"),
                      std::string::npos)
                << e.command;
            rest.remove_prefix(end + 1);
        }
    }
    for (const ExitStatus& s : kExitStatuses)
        EXPECT_NE(help.out.find("  " + std::to_string(s.code) + "   "), std::string::npos);
}

// Garbage was converted as 0 with a warning and exit 0.
TEST(Arguments, a_value_read_in_part_or_not_at_all_exits_1) {
    // "1,5" starts with a readable number and is still not printed as 1. The last value, "--",
    // comes after the "--" that ends the options, so it is a value like the others.
    for (const char* value : {"abc", "inf", "0x10", "1,5", "nan", "--"}) {
        const Result r = runCliInEnglish({"convert", "K", "--temp", "--", value});
        EXPECT_EQ(r.code, kExitMessage) << value;
        // The failed value leaves an empty line instead of none, so output lines still match the
        // values one to one.
        EXPECT_EQ(r.out, "\n") << value;
        EXPECT_NE(r.err.find("kelvora-cli: the value '"), std::string::npos) << value;
        // The same value through standard input, which the lone dash selects. The message then
        // also says which line it came from, because the value is no longer visible on the command
        // line.
        const Result input =
            runCliInEnglish({"convert", "K", "--temp", "-"}, std::string(value) + "\n");
        EXPECT_EQ(input.code, kExitMessage) << value;
        EXPECT_EQ(input.out, "\n") << value;
        EXPECT_NE(input.err.find("kelvora-cli: line 1: the value '"), std::string::npos)
            << value << ": " << input.err;
    }
}

TEST(Arguments, everything_echoed_is_escaped) {
    struct Case {
        std::vector<std::string> args;
        // Only the part that holds the escaped text, so the wording around it can change freely.
        const char* part;  // of standard error
    };
    const Case cases[] = {
        {{"convert", "K\xE2\x80\xAE", "--temp", "1"}, "unknown type 'K\\u202E'"},
        {{"convert", "K", "--temp", "1\xE2\x80\x8B"}, "the value '1\\u200B' is read as 1"},
        {{"convert", "K", "--temp", "1\x1B[2J"}, "the value '1\\x1B[2J' is read as 1"},
        {{"convert", "K", "--temp", "1\\x41"}, "the value '1\\\\x41' is read as 1"},
        {{"convert", "K", "--temp", "1", "--cj", "2\xEF\xBB\xBF"}, "not '2\\uFEFF'"},
        {{"convert", "K", "--temp", "1", "--\xE2\x81\xA6x"}, "--\\u2066x"},
        {{"table", "K", "E(t)\xFF", "0", "1", "1"}, "unknown table kind 'E(t)\\xFF'"},
        {{"\xE2\x80\xAEtrevnoc"}, "unknown command '\\u202Etrevnoc'"},
    };
    for (const Case& c : cases) {
        const Result r = runCliInEnglish(c.args);
        EXPECT_NE(r.err.find(c.part), std::string::npos) << r.err;
        for (const std::string& text : {r.out, r.err}) {
            // These two bytes begin the characters U+2000 to U+203F, among them the direction
            // override and the zero-width space used above. Curly quotes and long dashes lie there
            // as well, so the English messages have to keep to plain punctuation.
            EXPECT_EQ(text.find("\xE2\x80"), std::string::npos) << text;
            EXPECT_EQ(text.find('\x1B'), std::string::npos) << text;
        }
    }
}

}  // namespace
}  // namespace kelvora::cli

namespace kelvora::cli {
namespace {

TEST(VerifyCommand, finds_its_tables_beside_the_program_and_passes_with_one_closing_line) {
    // No path is given, so a pass also shows that the program found its tables by itself.
    const Result text = runCli({"verify"});
    EXPECT_EQ(text.code, 0) << text.err;
    EXPECT_EQ(text.err, "");
    for (const char* line :
         {"K     t(E(t)) - t, 0 to 500 °C", "K     library E(t) to 3 decimals",
          "K     t(E) - NIST's t(E), 0 to 500 °C", "K     exact inverse t(printed E) - t"})
        EXPECT_NE(text.out.find(line), std::string::npos) << line << " in\n" << text.out;
    EXPECT_EQ(text.out.find("OUTSIDE"), std::string::npos);
    // Cuts out the last line. The search starts at size - 2 to step over the final newline: in
    // "a\nb\n" it starts at index 2, finds the newline at 1 and leaves "b\n". Comparing the whole
    // rest ensures nothing follows the closing line.
    EXPECT_EQ(text.out.substr(text.out.rfind('\n', text.out.size() - 2) + 1),
              "verify: every figure is within its band: the conversions agree with NIST's 12026 "
              "printed points\n");
    const Result csv = runCli({"verify", "--format", "csv"});
    EXPECT_EQ(csv.code, 0);
    EXPECT_EQ(csv.out.substr(0, csv.out.find('\n')),
              "type,figure,from_C,to_C,points,lowest,highest,band_low,band_high,unit,within");
    // The newline in front ties the match to the start of a row, here the one for 0 to 500 °C with
    // its 500 points.
    EXPECT_NE(csv.out.find("\nK,inverse_deviation,0,500,500,"), std::string::npos) << csv.out;
    // The last column says whether the figure is within its band, so a row that fails would end in
    // ",no".
    EXPECT_EQ(csv.out.find(",no\n"), std::string::npos);
    // The header is the 1, then 8 * 4 = 32 and 23 * 2 = 46, which makes 79 lines before the
    // published points. A new type or subrange changes these factors, while new published points
    // are counted by themselves. ssize is signed like count's result, which avoids a mixed
    // comparison.
    EXPECT_EQ(std::count(csv.out.begin(), csv.out.end(), '\n'),
              1 + 8 * 4 + 23 * 2 + std::ssize(kPublishedPoints))
        << "a line a figure: four a type, two a subrange of its inverse, one a published point";
    // A published point is a range of one: from and to are both 250 and the count is 1. Its lowest
    // and highest deviation are then the same number, here 0.
    EXPECT_NE(csv.out.find("\nNi1000-6180,published_point,250,250,1,0,0,"), std::string::npos);
    // In text form the closing line belongs to standard output and standard error stays empty.
    // With CSV it moves to standard error, so whatever reads the table meets only rows.
    EXPECT_NE(csv.err.find("verify: every figure is within its band"), std::string::npos)
        << "the closing line beside the table, not in it";
}

}  // namespace
}  // namespace kelvora::cli
