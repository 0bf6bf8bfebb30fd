#pragma once

#include <iosfwd>
#include <string>

namespace kelvora::cli {

// Prints the problem and the usage line; returns the exit code for bad usage.
int usageError(std::ostream& err, const std::string& problem);

// Says that standard output could not be written, and why; returns its exit code.
int outputError(std::ostream& err);

}  // namespace kelvora::cli
