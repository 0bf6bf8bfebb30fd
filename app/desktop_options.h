// SPDX-License-Identifier: MIT
#pragma once

#include <iosfwd>
#include <optional>
#include <span>
#include <string_view>

namespace kelvora {

// The desktop program's command line holds only its own options and Qt's. Any other option is
// named and refused before Qt starts, so that a mistyped one neither goes unnoticed on a desktop
// nor ends in Qt's abort without a display: the exit status for bad usage then.
// A --lang other than zh or en is refused alike.
std::optional<int> refuseUnknownOption(std::span<char* const> args, std::ostream& err);

// The language code --lang gives, "zh" or "en", on a command line refuseUnknownOption let pass.
std::optional<std::string_view> languageOption(std::span<char* const> args);

}  // namespace kelvora
