// SPDX-License-Identifier: MIT
#pragma once

#include <iosfwd>
#include <string>
#include <string_view>

namespace kelvora::cli {

class LineReader;

// Prints the problem and the usage of `command` (of every command when it is empty); returns
// the exit status for bad usage.
int usageError(std::ostream& err, const std::string& problem, std::string_view command = {});

// Says that the output could not be written, and why (errno as the failed write left it, in
// the words a table's file gives); returns its exit status. A closed pipe never comes here:
// SIGPIPE ends the program first.
int outputError(std::ostream& err);

// Says that `what` could not be read, and why; returns the exit status for it.
int readError(std::ostream& err, std::string_view what, std::string_view reason);
// The same for a failed system call, in the words a table's file gives, and for what stopped
// `reader`.
int readError(std::ostream& err, std::string_view what, int error);
int readError(std::ostream& err, std::string_view what, const LineReader& reader);

// `text` and a line break on `out`, straight into its buffer, as a million answers go out;
// false, with `out` failed, when the write failed.
bool writeLine(std::ostream& out, std::string_view text);

// "kelvora-cli: warning: TEXT".
void warn(std::ostream& err, std::string_view text);

}  // namespace kelvora::cli
