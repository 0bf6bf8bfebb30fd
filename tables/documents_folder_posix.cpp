// SPDX-License-Identifier: MIT
#include <cstdio>
#include <cstdlib>
#include <string>

#include "tables/documents_folder.h"

namespace kelvora::table {
namespace {

std::string environment(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

std::string withoutTrailingSlash(std::string path) {
    while (path.size() > 1 && path.back() == '/') path.pop_back();
    return path;
}

// xdg-user-dir's answer without its line break; "" when it is not installed or says nothing.
std::string askXdgUserDir() {
    FILE* answer = popen("xdg-user-dir DOCUMENTS 2>/dev/null", "r");
    if (!answer) return {};
    std::string text;
    char chunk[4096];
    for (std::size_t n; (n = std::fread(chunk, 1, sizeof chunk, answer)) > 0;)
        text.append(chunk, n);
    const bool answered = pclose(answer) == 0;
    if (!text.empty() && text.back() == '\n') text.pop_back();
    return answered ? text : std::string();
}

}  // namespace

std::filesystem::path documentsFolder() {
    if (const std::string given = environment("XDG_DOCUMENTS_DIR"); !given.empty()) return given;
    const std::string home = environment("HOME");
    const std::string answer = askXdgUserDir();
    // xdg-user-dir answers the home folder itself for a folder the user has not named.
    if (!answer.empty() && withoutTrailingSlash(answer) != withoutTrailingSlash(home))
        return answer;
    if (home.empty()) return {};
    return std::filesystem::path(home) / "Documents";
}

}  // namespace kelvora::table
