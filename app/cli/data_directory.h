// SPDX-License-Identifier: MIT
#pragma once

#include <filesystem>
#include <string_view>

namespace kelvora::cli {

// Where the program's data `name` lies: share/kelvora/NAME beside the directory of the
// running program, as it is installed (PREFIX/bin, PREFIX/share/kelvora) and as the build tree
// copies it (build/bin, build/share/kelvora); where that is no directory, under the prefix the
// build installs into (KELVORA_INSTALLED_DATA, CMAKE_INSTALL_FULL_DATADIR/kelvora).
std::filesystem::path dataDirectory(std::string_view name);

}  // namespace kelvora::cli
