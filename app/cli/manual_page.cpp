// SPDX-License-Identifier: MIT
// Writes kelvora-cli(1) in roff on standard output, from the table of commands, examples and
// exit statuses that --help prints: the build compresses it and installs it.
#include <iostream>
#include <string>
#include <string_view>

#include "app/cli/examples.h"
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
    out << ".SH SEE ALSO\n.BR kelvora (1),\nthe user manual in\n"
           ".IR /usr/share/doc/kelvora/kelvora\\-manual.html .\n"
        << ".SH AUTHORS\nThe Kelvora developers. Kelvora is free software under the MIT "
           "licence.\n";
    return out.good() ? 0 : 1;
}
