// SPDX-License-Identifier: MIT
#pragma once

#include <iosfwd>
#include <optional>
#include <span>

namespace kelvora {

// The desktop program's command line holds only its own options and Qt's. Any other option is
// named and refused before Qt starts, so that a mistyped one neither goes unnoticed on a desktop
// nor ends in Qt's abort without a display: the exit status for bad usage then.
std::optional<int> refuseUnknownOption(std::span<char* const> args, std::ostream& err);

}  // namespace kelvora
