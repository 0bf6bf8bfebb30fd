// SPDX-License-Identifier: MIT
#pragma once

#include <filesystem>

namespace kelvora::table {

// The user's documents folder as the desktop names it, its bytes as they are: XDG_DOCUMENTS_DIR,
// else what `xdg-user-dir DOCUMENTS` reads from the user's user-dirs.dirs, else
// $HOME/Documents. Empty when there is no home to go by; it may be relative when the user's
// settings say so, which the caller refuses. On Windows the known folder Documents.
std::filesystem::path documentsFolder();

}  // namespace kelvora::table
