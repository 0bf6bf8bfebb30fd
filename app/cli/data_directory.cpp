// SPDX-License-Identifier: MIT
#include "app/cli/data_directory.h"

#include <system_error>

#include "common/program_path.h"

namespace kelvora::cli {

std::filesystem::path dataDirectory(std::string_view name) {
    const std::filesystem::path program = programPath();
    const std::filesystem::path beside =
        program.parent_path().parent_path() / "share" / "kelvora" / name;
    // Without /proc (a chroot, a container that hides it), or for a program copied away from
    // its data, the installed prefix's.
    std::error_code error;
    if (!program.empty() && std::filesystem::is_directory(beside, error)) return beside;
    return std::filesystem::path(KELVORA_INSTALLED_DATA) / name;
}

}  // namespace kelvora::cli
