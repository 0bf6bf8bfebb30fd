// SPDX-License-Identifier: MIT
#pragma once

#include <filesystem>
#include <random>
#include <string>
#include <string_view>
#include <system_error>

#include "common/path_text.h"

namespace kelvora::test {

// A fresh directory of the test's own under the temporary one, only the user's, removed with
// all it holds at the end of the scope; without Qt, for the tests the sanitizer build and the
// Windows build run. Its path in UTF-8, as the program's arguments are, with '/' between the
// names on Windows too, as the tests join them.
class TemporaryDirectory {
public:
    TemporaryDirectory() {
        std::random_device random;
        for (int attempt = 0; attempt < 100 && m_path.empty(); ++attempt) {
            const std::filesystem::path candidate = std::filesystem::temp_directory_path() /
                                                    ("kelvora-test-" + std::to_string(random()));
            std::error_code error;
            if (std::filesystem::create_directory(candidate, error)) {
                std::filesystem::permissions(candidate, std::filesystem::perms::owner_all, error);
                const std::u8string name = candidate.generic_u8string();
                m_path.assign(name.begin(), name.end());
            }
        }
    }
    ~TemporaryDirectory() {
        std::error_code ignored;
        if (!m_path.empty()) std::filesystem::remove_all(pathFromUtf8(m_path), ignored);
    }
    TemporaryDirectory(const TemporaryDirectory&) = delete;
    TemporaryDirectory& operator=(const TemporaryDirectory&) = delete;

    const std::string& path() const { return m_path; }
    std::string filePath(std::string_view name) const { return m_path + "/" + std::string(name); }

private:
    std::string m_path;
};

}  // namespace kelvora::test
