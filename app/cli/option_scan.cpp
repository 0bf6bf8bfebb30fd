// SPDX-License-Identifier: MIT
#include "app/cli/option_scan.h"

#include <algorithm>
#include <cctype>

#include "app/cli/examples.h"
#include "app/cli/option_table.h"

namespace kelvora::cli {
namespace {

// Finds the first dash-led argument that the option table does not list for its place. The scan
// runs left to right and starts with the program's own options; the first command name met
// switches the place for good, and an option with a separate value makes the scan step over the
// next argument.
bool looksLikeOption(std::string_view arg) {
    if (arg.size() < 2 || arg[0] != '-') return false;
    const unsigned char next = static_cast<unsigned char>(arg[1]);
    return !std::isdigit(next) && next != '.';  // -200, -.5
}

bool isCommand(std::string_view word) {
    return std::any_of(kCommands.begin(), kCommands.end(),
                       [word](const Command& c) { return c.name == word; });
}

}  // namespace

std::optional<UnknownOption> unknownOption(std::span<const std::string> args) {
    constexpr std::string_view kProgram = "kelvora-cli";
    std::string_view place = kProgram;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string_view arg = args[i];
        if (arg == "--") break;
        if (!looksLikeOption(arg)) {
            if (place == kProgram && isCommand(arg)) place = arg;
            continue;
        }
        const std::string_view name = arg.substr(0, arg.find('='));
        const OptionRow* row = findOption(place, name);
        if (!row)
            return UnknownOption{std::string(name), std::string(place == kProgram ? "" : place)};
        // "--out=x" carries its value with it, so only a bare "--out" skips an argument, even one
        // that begins with a dash.
        if (!row->value.empty() && name.size() == arg.size()) ++i;  // its value follows
    }
    return std::nullopt;
}

}  // namespace kelvora::cli
