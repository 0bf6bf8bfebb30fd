// SPDX-License-Identifier: MIT
#include "app/cli/data_directory.h"

#include <system_error>

namespace kelvora::cli {

std::filesystem::path dataDirectory(std::string_view name) {
    std::error_code error;
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
    const std::filesystem::path beside =
        program.parent_path().parent_path() / "share" / "kelvora" / name;
    // Without /proc (a chroot, a container that hides it), or for a program copied away from
    // its data, the installed prefix's.
    if (!error && std::filesystem::is_directory(beside, error)) return beside;
    return std::filesystem::path(KELVORA_INSTALLED_DATA) / name;
}

}  // namespace kelvora::cli
