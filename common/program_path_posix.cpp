// SPDX-License-Identifier: MIT
#include <system_error>

#include "common/program_path.h"

namespace kelvora {

// Follows the link without throwing: on failure the error_code overload returns an empty path.
std::filesystem::path programPath() {
    std::error_code error;
    return std::filesystem::read_symlink("/proc/self/exe", error);
}

}  // namespace kelvora
