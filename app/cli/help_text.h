// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <string_view>

// kelvora-cli's help, laid out from the table of commands, examples and exit statuses.
namespace kelvora::cli {

// `text` broken at blanks into lines of at most `width` bytes, the first after `indent` blanks
// and the others after `hanging` (by default as many).
std::string wrapped(std::string_view text, std::size_t indent, std::size_t width = 79,
                    std::size_t hanging = std::string::npos);

// kelvora-cli --help: every command, every example with its output, the exit statuses.
std::string overallHelp();

// What follows a command's options in its --help: its examples with their output and the
// exit statuses.
std::string commandFooter(std::string_view command);

}  // namespace kelvora::cli
