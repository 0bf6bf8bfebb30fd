// SPDX-License-Identifier: MIT
#pragma once

#include <span>
#include <string>
#include <string_view>

// kelvora-cli's English, read at build time from resources/translations/kelvora_en.ts by
// tools/ts-to-table: the windows' catalogue, without Qt to load it.
namespace kelvora::cli {

struct CatalogueEntry {
    std::string_view context;
    std::string_view source;
    std::string_view translation;
};

// Every finished translation, ordered by context, then source, byte by byte.
extern const std::span<const CatalogueEntry> kEnglishCatalogue;

// The English of a marked text, or the source itself when the catalogue has none; the
// translator kelvora-cli installs for English.
std::string englishText(const char* context, const char* source);

}  // namespace kelvora::cli
