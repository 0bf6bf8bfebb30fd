// SPDX-License-Identifier: MIT
// Writes kelvora-cli(1) in roff on standard output, from the table of commands, examples and
// exit statuses that --help prints: the build compresses it and installs it.
#include <iostream>
#include <string>
#include <string_view>

#include "app/cli/examples.h"
#include "app/cli/help_text.h"
#include "app/cli/option_table.h"
#include "common/version.h"

namespace {

// Text as roff reads it: backslashes and leading dots or quotes escaped, '-' as a hyphen
// that may not break, so options print as typed.
std::string roff(std::string_view text) {
    std::string out;
    for (char c : text) {
        if (c == '\\')
            out += "\\e";
        else if (c == '-')
            out += "\\-";
        else
            out += c;
    }
    if (!out.empty() && (out.front() == '.' || out.front() == '\'')) out.insert(0, "\\&");
    return out;
}

// A block of lines as they are, one roff line each.
void literal(std::ostream& out, std::string_view text) {
    out << ".nf\n";
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        out << roff(text.substr(0, end)) << "\n";
        text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
    }
    out << ".fi\n";
}

// OPTIONS: kelvora-cli's own, then each command's operands and options, from the table --help
// lists them from.
void optionsOf(std::ostream& out, std::string_view place, std::string_view heading) {
    using namespace kelvora::cli;
    out << ".SS \"" << roff(heading) << "\"\n";
    for (const OptionRow& row : kOptions) {
        if (!takes(row, place)) continue;
        out << ".TP\n" << (isOperand(row) ? ".I " : ".B ") << roff(optionNames(row));
        if (!row.value.empty()) out << " \\fI" << roff(row.value) << "\\fR";
        out << "\n" << roff(row.description) << ".\n";
    }
}

void options(std::ostream& out) {
    out << ".SH OPTIONS\n";
    optionsOf(out, "kelvora-cli", "kelvora-cli");
    for (const kelvora::cli::Command& command : kelvora::cli::kCommands)
        optionsOf(out, command.name, "kelvora-cli " + std::string(command.name));
}

// FILES: the tables verify reads and where it looks for them, the tables it writes.
void files(std::ostream& out) {
    out << ".SH FILES\n.TP\n.I " << roff(KELVORA_INSTALLED_DATA) << "/nist\\-srd60/type_?.tab\n"
        << "NIST's printed ITS\\-90 tables (Standard Reference Database 60), which\n"
           ".B verify\nconverts: first from share/kelvora/nist\\-srd60 beside the directory of the "
           "program (as installed under any prefix and as in a build tree), else from the "
           "installed prefix.\n"
        << ".TP\n.I K型热电偶分度表E(t).txt\\fR, ...\n"
        << ".B table\nwrites the export window's tables (GBK, CR LF line ends) in the current "
           "directory or in \\-\\-dir, named after the type, the kind and any options; "
           "\\-\\-format csv gives them a .csv name.\n";
}

}  // namespace

int main() {
    using namespace kelvora::cli;
    std::ostream& out = std::cout;
    out << ".\\\" Generated from the table of commands and examples that --help prints.\n"
        << ".TH KELVORA-CLI 1 \"December 2026\" \"Kelvora " << kelvora::kVersionMajor << "."
        << kelvora::kVersionMinor << "\" \"User Commands\"\n"
        << ".SH NAME\nkelvora\\-cli \\- convert between temperature and thermocouple EMF or RTD "
           "resistance from a shell\n"
        << ".SH SYNOPSIS\n";
    for (const Command& command : kCommands)
        out << ".B kelvora\\-cli\n" << roff(command.synopsis) << "\n.br\n";
    out << ".B kelvora\\-cli\n\\-\\-help | \\-\\-version\n"
        << ".SH DESCRIPTION\n.B kelvora\\-cli\ndrives the same converter as the desktop program "
           "kelvora(1) and writes the same graduation tables. Thermocouples are the types S, R, "
           "B, K, N, E, J and T (ITS\\-90 reference functions, EMF in mV); resistance "
           "thermometers are Pt10, Pt100, Pt1000, Pt500, Pt800, Cu10, Cu50, Cu100, BA1, BA2 and "
           "G53 (resistance in \\(*W). Without options it converts exactly as the window does.\n"
        << ".SH COMMANDS\n";
    for (const Command& command : kCommands)
        out << ".TP\n.B " << roff(command.synopsis) << "\n" << roff(command.summary) << ".\n";
    options(out);
    out << ".SH EXAMPLES\n";
    for (const Example& example : kExamples) {
        out << ".PP\n" << roff(example.summary) << ":\n.RS\n";
        literal(out, std::string("$ ") + std::string(example.command) + "\n" +
                         std::string(example.output));
        out << ".RE\n";
    }
    out << ".SH EXIT STATUS\n";
    for (const ExitStatus& status : kExitStatuses)
        out << ".TP\n.B " << status.code << "\n" << roff(status.meaning) << ".\n";
    files(out);
    out << ".SH SEE ALSO\n.BR kelvora (1),\nthe user manual in\n"
           ".IR /usr/share/doc/kelvora/kelvora\\-manual.html .\n"
        << ".SH AUTHORS\nThe Kelvora developers. Kelvora is free software under the MIT "
           "licence.\n";
    return out.good() ? 0 : 1;
}
