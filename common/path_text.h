// SPDX-License-Identifier: MIT
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace kelvora {

// A path from text the program holds in UTF-8 (arguments, settings). On Windows a plain
// std::string would be read in the ANSI code page; on Linux the bytes stay as they are.
std::filesystem::path pathFromUtf8(std::string_view text);

// A path's name in UTF-8, as the programs print it: on Linux its bytes as they are, valid or
// not; on Windows with '/' between the names, which Windows reads as a backslash, so that the
// programs print what they print on Linux (`./K型热电偶分度表E(t).txt`) and no separator needs
// escaping.
std::string utf8Path(const std::filesystem::path& path);

}  // namespace kelvora
