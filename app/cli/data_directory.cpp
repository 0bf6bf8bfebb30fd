// SPDX-License-Identifier: MIT
#include "app/cli/data_directory.h"

#include <system_error>

namespace kelvora::cli {

std::filesystem::path dataDirectory(std::string_view name) {
    std::error_code error;
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
    return program.parent_path().parent_path() / "share" / "kelvora" / name;
}

}  // namespace kelvora::cli
