// SPDX-License-Identifier: MIT
#pragma once

#include <iosfwd>
#include <optional>
#include <span>

namespace kelvora {

// kelvora --help and kelvora --version, answered before anything needs a display, the
// instance lock or Qt: the exit status when the arguments ask for one of them.
std::optional<int> answerInformationRequest(std::span<char* const> args, std::ostream& out,
                                            std::ostream& err);

}  // namespace kelvora
