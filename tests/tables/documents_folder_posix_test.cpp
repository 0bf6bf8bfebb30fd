// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>
#include <stdlib.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "tables/documents_folder.h"
#include "tests/support/temporary_directory.h"

namespace kelvora::table {
namespace {

// The variables the documents folder is told by, set for one test and restored after it.
class DocumentsFolderTest : public testing::Test {
protected:
    // Saves the variables first, then points HOME and the settings folder into the temporary
    // directory, so that the real user's settings play no part.
    void SetUp() override {
        for (const char* name : kNames) {
            const char* value = getenv(name);
            // Copied, since setenv may invalidate getenv's pointer; nullopt keeps a variable that
            // was unset apart from one set to nothing.
            saved.emplace_back(value ? std::optional<std::string>(value) : std::nullopt);
        }
        setenv("HOME", home.path().c_str(), 1);
        setenv("XDG_CONFIG_HOME", home.filePath("config").c_str(), 1);
        unsetenv("XDG_DOCUMENTS_DIR");
    }
    void TearDown() override {
        // saved[i] belongs to kNames[i], as SetUp filled it in that order.
        for (std::size_t i = 0; i < kNames.size(); ++i)
            saved[i] ? setenv(kNames[i], saved[i]->c_str(), 1) : unsetenv(kNames[i]);
    }
    // The user's user-dirs.dirs, as the desktop writes it.
    void userDirs(const std::string& line) {
        std::filesystem::create_directories(home.filePath("config"));
        // The unnamed stream closes at the end of the statement, so the line is in the file before
        // documentsFolder() is called.
        std::ofstream(home.filePath("config/user-dirs.dirs")) << line << '\n';
    }

    static constexpr std::array<const char*, 3> kNames{"HOME", "XDG_CONFIG_HOME",
                                                       "XDG_DOCUMENTS_DIR"};
    std::vector<std::optional<std::string>> saved;
    test::TemporaryDirectory home;
};

TEST_F(DocumentsFolderTest, without_a_named_folder_it_is_documents_in_the_home_folder) {
    // No settings file exists yet here; the second call meets one that names only the home folder.
    EXPECT_EQ(documentsFolder(), home.filePath("Documents"));
    userDirs("XDG_DOCUMENTS_DIR=\"$HOME/\"");  // the desktop's way of saying none
    EXPECT_EQ(documentsFolder(), home.filePath("Documents"));
}

TEST_F(DocumentsFolderTest, the_desktops_name_for_it_comes_from_the_users_settings) {
    userDirs("XDG_DOCUMENTS_DIR=\"$HOME/文档\"");
    // $HOME in the settings stands for the temporary home that SetUp put in the environment.
    EXPECT_EQ(documentsFolder(), home.filePath("文档"));
}

TEST_F(DocumentsFolderTest, the_environment_names_it_before_the_settings_and_keeps_its_bytes) {
    userDirs("XDG_DOCUMENTS_DIR=\"$HOME/文档\"");
    // E4 would begin a three-byte UTF-8 sequence, but the string ends there.
    const std::string latin1 = home.filePath("Dokumente-\xE4");  // no UTF-8: kept as it is
    setenv("XDG_DOCUMENTS_DIR", latin1.c_str(), 1);
    // native() compares the path's own bytes, with no conversion between.
    EXPECT_EQ(documentsFolder().native(), latin1);
}

TEST_F(DocumentsFolderTest, without_a_home_there_is_none) {
    // XDG_CONFIG_HOME still points to the temporary directory, so HOME alone is missing.
    unsetenv("HOME");
    EXPECT_EQ(documentsFolder(), std::filesystem::path());
}

}  // namespace
}  // namespace kelvora::table
