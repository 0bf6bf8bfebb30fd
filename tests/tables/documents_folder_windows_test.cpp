// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <filesystem>

#include "tables/documents_folder.h"

namespace kelvora::table {
namespace {

// The tables fall back to it, so it must be a folder one can name from anywhere.
TEST(DocumentsFolder, is_the_users_known_documents_folder_by_its_whole_path) {
    const std::filesystem::path documents = documentsFolder();
    EXPECT_TRUE(documents.is_absolute()) << documents;
    EXPECT_EQ(documents.filename(), "Documents") << documents;
}

}  // namespace
}  // namespace kelvora::table
