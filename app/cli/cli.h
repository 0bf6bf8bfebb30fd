// SPDX-License-Identifier: MIT
#pragma once

#include <iosfwd>
#include <span>
#include <string>

namespace kelvora::cli {

// kelvora-cli with its arguments (without the program name), on these streams. The exit
// statuses are kExitStatuses (app/cli/examples.h): 0 all converted, 1 a value refused or read in
// part, 2 bad usage, 3 the output could not be written.
int run(std::span<const std::string> args, std::istream& in, std::ostream& out, std::ostream& err);

inline constexpr int kExitMessage = 1;
inline constexpr int kExitUsage = 2;
inline constexpr int kExitOutput = 3;

}  // namespace kelvora::cli
