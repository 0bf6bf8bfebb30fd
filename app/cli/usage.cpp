// SPDX-License-Identifier: MIT
#include "app/cli/usage.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ostream>

#include "app/cli/cli.h"
#include "app/cli/examples.h"
#include "app/cli/line_reader.h"
#include "export/table_file.h"

namespace kelvora::cli {

int usageError(std::ostream& err, const std::string& problem, std::string_view command) {
    err << "kelvora-cli: " << problem << '\n';
    bool first = true;
    for (const Command& c : kCommands) {
        if (!command.empty() && c.name != command) continue;
        err << (first ? "usage: " : "       ") << "kelvora-cli " << c.synopsis << '\n';
        first = false;
    }
    err << "Run 'kelvora-cli " << (command.empty() ? "" : std::string(command) + " ")
        << "--help' for more.\n";
    return kExitUsage;
}

int outputError(std::ostream& err) {
    const int error = errno;
    err << "kelvora-cli: cannot write the output: "
        << (error != 0 ? table::systemReason(error) : std::string("the write failed")) << '\n';
    return kExitOutput;
}

int readError(std::ostream& err, std::string_view what, std::string_view reason) {
    err << "kelvora-cli: cannot read " << what << ": " << reason << '\n';
    return kExitMessage;
}

int readError(std::ostream& err, std::string_view what, int error) {
    return readError(err, what, table::systemReason(error));
}

int readError(std::ostream& err, std::string_view what, const LineReader& reader) {
    return reader.errorNumber() != 0 ? readError(err, what, reader.errorNumber())
                                     : readError(err, what, reader.error());
}

bool writeLine(std::ostream& out, std::string_view text) {
    std::streambuf& buffer = *out.rdbuf();
    const auto size = std::streamsize(text.size());
    if (buffer.sputn(text.data(), size) == size && buffer.sputc('\n') != EOF) return true;
    out.setstate(std::ios::badbit);
    return false;
}

void warn(std::ostream& err, std::string_view text) {
    err << "kelvora-cli: warning: " << text << '\n';
}

}  // namespace kelvora::cli
