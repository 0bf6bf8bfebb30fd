// SPDX-License-Identifier: MIT
#pragma once

#include <optional>
#include <span>
#include <string>

namespace kelvora::cli {

// An argument that looks like an option but is none that its place takes: its name as given up to
// an '=', and the command it follows ("" before any).
struct UnknownOption {
    std::string name;
    std::string command;
};

// The first unknown option among `args` (kelvora-cli's own before the command, the command's
// after it); nothing when every one is known. A lone dash, a negative number, an option's value
// and whatever follows "--" are no options.
std::optional<UnknownOption> unknownOption(std::span<const std::string> args);

}  // namespace kelvora::cli
