// SPDX-License-Identifier: MIT
#include "app/cli/usage.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ostream>

#include "app/cli/cli.h"
#include "app/cli/cli_texts.h"
#include "app/cli/examples.h"
#include "app/cli/line_reader.h"
#include "common/fill_text.h"
#include "tables/table_file.h"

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
    const std::string reason = error != 0 ? table::systemReason(error) : translated(kWriteFailed);
    err << "kelvora-cli: " << fillText(translated(kCannotWriteOutput), {{"reason", reason}})
        << '\n';
    return kExitOutput;
}

int readError(std::ostream& err, std::string_view what, std::string_view reason) {
    err << "kelvora-cli: "
        << fillText(translated(kCannotRead), {{"what", what}, {"reason", reason}}) << '\n';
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
    err << "kelvora-cli: " << fillText(translated(kWarning), {{"text", text}}) << '\n';
}

}  // namespace kelvora::cli
