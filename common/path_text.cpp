// SPDX-License-Identifier: MIT
#include "common/path_text.h"

namespace kelvora {

// Converts between UTF-8 text and paths by way of std::u8string, whose characters std::filesystem
// takes as UTF-8 whatever the platform's native encoding.
std::filesystem::path pathFromUtf8(std::string_view text) {
    return std::u8string(text.begin(), text.end());
}

std::string utf8Path(const std::filesystem::path& path) {
#ifdef _WIN32
    const std::u8string text = path.generic_u8string();
#else
    const std::u8string text = path.u8string();
#endif
    return std::string(text.begin(), text.end());
}

}  // namespace kelvora
