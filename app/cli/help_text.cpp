// SPDX-License-Identifier: MIT
#include "app/cli/help_text.h"

#include "app/cli/examples.h"
#include "app/cli/option_table.h"

namespace kelvora::cli {
namespace {

constexpr std::size_t kTextIndent = 6;
constexpr std::size_t kOutputIndent = 8;
constexpr std::size_t kNameColumn = 24;

bool belongsTo(const Example& example, std::string_view command) {
    const std::string call = "kelvora-cli " + std::string(command) + " ";
    return example.command.find(call) != std::string_view::npos;
}

// Under "Examples:", those of `command` (all for none) with their output, and a blank line;
// nothing for a command without examples.
std::string examples(std::string_view command) {
    std::string text;
    for (const Example& e : kExamples) {
        if (!command.empty() && !belongsTo(e, command)) continue;
        text += "  " + std::string(e.command) + "\n";
        text += wrapped(std::string(e.summary) + ":", kTextIndent);
        for (std::string_view output = e.output; !output.empty();) {
            const std::size_t end = output.find('\n');
            text += std::string(kOutputIndent, ' ') + std::string(output.substr(0, end)) + "\n";
            output.remove_prefix(end == std::string_view::npos ? output.size() : end + 1);
        }
    }
    return text.empty() ? text : "Examples:\n" + text + "\n";
}

// "  --junction, --cj T    thermocouples: …", the description beside the names where they
// leave room for it, else under them.
std::string optionLines(const OptionRow& row) {
    std::string names(2, ' ');
    names += optionNames(row);
    if (!row.value.empty()) names.append(" ").append(row.value);
    std::string lines = wrapped(row.description, kNameColumn);
    if (names.size() < kNameColumn) return names + lines.substr(names.size());
    return names + "\n" + lines;
}

// Under `heading`, the command's operands or its options.
std::string optionList(std::string_view heading, std::string_view command, bool operands) {
    std::string text;
    for (const OptionRow& row : kOptions)
        if (takes(row, command) && isOperand(row) == operands) text += optionLines(row);
    return text.empty() ? text : std::string(heading) + ":\n" + text;
}

std::string exitStatuses() {
    std::string text = "Exit statuses:\n";
    for (const ExitStatus& s : kExitStatuses) {
        const std::string lines = wrapped(s.meaning, kTextIndent);
        text += "  " + std::to_string(s.code) + lines.substr(3);
    }
    return text;
}

}  // namespace

std::string wrapped(std::string_view text, std::size_t indent, std::size_t width,
                    std::size_t hanging) {
    if (hanging == std::string::npos) hanging = indent;
    std::string out;
    std::string line(indent, ' ');
    bool lineEmpty = true;
    while (!text.empty()) {
        const std::size_t blank = text.find(' ');
        const std::string_view word = text.substr(0, blank);
        text.remove_prefix(blank == std::string_view::npos ? text.size() : blank + 1);
        if (!lineEmpty && line.size() + 1 + word.size() > width) {
            out += line + "\n";
            line.assign(hanging, ' ');
            lineEmpty = true;
        }
        if (!lineEmpty) line += ' ';
        line += word;
        lineEmpty = false;
    }
    if (!lineEmpty) out += line + "\n";
    return out;
}

std::string overallHelp() {
    std::string text =
        "kelvora-cli: Kelvora's converter from the command line. TYPE is a thermocouple letter "
        "(S R B K N E J T) or a resistance thermometer (Pt10 Pt100 Pt1000 Pt500 Pt800 Cu10 "
        "Cu50 Cu100 BA1 BA2 G53); without options everything converts as in the window, and "
        "--junction (--cj), --unit, --cvd and --exact go beyond it; --signal takes any type's "
        "signal.";
    text = wrapped(text, 0) + "\nCommands:\n";
    for (const Command& c : kCommands) {
        text += wrapped("kelvora-cli " + std::string(c.synopsis), 2, 79, 4);
        text += wrapped(c.summary, kTextIndent);
    }
    text += "  kelvora-cli --version\n";
    text.append("\n").append(examples({})).append(exitStatuses());
    text += "\nEach command's --help describes its options, as in kelvora-cli convert --help.\n";
    return text;
}

std::string optionNames(const OptionRow& row) {
    std::string names;
    for (std::string_view rest = row.names; !rest.empty();) {
        const std::size_t comma = rest.find(',');
        if (!names.empty()) names += ", ";
        names += rest.substr(0, comma);
        rest.remove_prefix(comma == std::string_view::npos ? rest.size() : comma + 1);
    }
    return names;
}

std::string commandHelp(std::string_view command) {
    for (const Command& c : kCommands) {
        if (c.name != command) continue;
        std::string text = wrapped(c.summary, 0) + "\n";
        text += wrapped("Usage: kelvora-cli " + std::string(c.synopsis), 0, 79, 4) + "\n";
        for (const std::string& list :
             {optionList("Operands", command, true), optionList("Options", command, false)})
            if (!list.empty()) text += list + "\n";
        return text + examples(command) + exitStatuses();
    }
    return {};
}

}  // namespace kelvora::cli
