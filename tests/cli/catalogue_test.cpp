// SPDX-License-Identifier: MIT
#include "app/cli/catalogue.h"

#include <gtest/gtest.h>

#include <string>

namespace kelvora::cli {
namespace {

// The catalogue's English reaches kelvora-cli through the table written at build time.
TEST(EnglishCatalogue, holds_the_catalogues_translations_by_context_and_source) {
    struct Case {
        const char* context;
        const char* source;
        const char* english;
    };
    const Case cases[] = {
        {"rtd", "超出范围", "Out of range"},
        {"thermocouple", "你够狠：)", "Way out of range :)"},
        {"thermocouple", "B型逆向最低-250℃)", "Type B inverse: lowest -250℃)"},
        {"table", "找不到文件或目录", "No such file or directory"},
        {"cli", "无法导出到 {path}：{reason}（未写入任何内容）",
         "cannot export to {path}: {reason} (nothing written)"},
    };
    for (const Case& c : cases) EXPECT_EQ(englishText(c.context, c.source), c.english) << c.source;
}

TEST(EnglishCatalogue, a_text_without_a_translation_is_said_as_written) {
    EXPECT_EQ(englishText("rtd", "没有这句话"), "没有这句话");
    EXPECT_EQ(englishText("thermocouple", "超出范围"), "超出范围") << "another context's text";
}

// The lookup halves the table, so the table must be in its order: every entry found as itself.
TEST(EnglishCatalogue, every_entry_is_found_so_the_table_is_in_order) {
    ASSERT_GT(kEnglishCatalogue.size(), 60u);
    for (const CatalogueEntry& e : kEnglishCatalogue) {
        EXPECT_FALSE(e.translation.empty()) << e.source;
        EXPECT_EQ(englishText(std::string(e.context).c_str(), std::string(e.source).c_str()),
                  e.translation)
            << e.context << " " << e.source;
    }
}

}  // namespace
}  // namespace kelvora::cli
