// SPDX-License-Identifier: MIT
#pragma once

#include <filesystem>

namespace kelvora {

// The running program's own file (/proc/self/exe, or GetModuleFileNameW on Windows); empty
// where the system does not say.
std::filesystem::path programPath();

}  // namespace kelvora
