// SPDX-License-Identifier: MIT
#include <windows.h>

#include <string>

#include "common/program_path.h"

namespace kelvora {

std::filesystem::path programPath() {
    std::wstring name(MAX_PATH, L'\0');
    for (;;) {
        const DWORD length = GetModuleFileNameW(nullptr, name.data(), DWORD(name.size()));
        if (length == 0) return {};
        if (length < name.size()) return name.substr(0, length);
        name.resize(name.size() * 2);  // cut short: a longer name than MAX_PATH
    }
}

}  // namespace kelvora
