// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <string_view>

#include "app/cli/language.h"

// kelvora-cli's help, laid out from the table of commands, examples and exit statuses, in
// either language.
namespace kelvora::cli {

struct OptionRow;

// `text` broken at blanks, and between Chinese characters, into lines of at most `width`
// columns, the first after `indent` blanks and the others after `hanging` (by default as
// many). A Chinese character takes two columns; any other counts its bytes, as the English
// help always has.
std::string wrapped(std::string_view text, std::size_t indent, std::size_t width = 79,
                    std::size_t hanging = std::string::npos);

// Whether a line may break between the characters `before` and `after`: beside a Chinese
// character, but never before a closing mark or after an opening one.
bool breaksBetween(char32_t before, char32_t after);

// Roff text with roff's break point \: wherever such a line may break, so that a Chinese
// manual page fills its lines; English text comes back as it was.
std::string withBreakPoints(std::string_view roffText);

// kelvora-cli --help: every command, every example with its output, the exit statuses.
std::string overallHelp(Language language);

// kelvora-cli COMMAND --help: its summary, its usage, its operands and options from the table of
// options, its examples with their output and the exit statuses. "" for no command of the table.
std::string commandHelp(std::string_view command, Language language);

// An option's names as the help and the man page show them: "--junction, --cj".
std::string optionNames(const OptionRow& row);

}  // namespace kelvora::cli
