// SPDX-License-Identifier: MIT
#include "app/cli/catalogue.h"

#include <algorithm>
#include <utility>

namespace kelvora::cli {

std::string englishText(const char* context, const char* source) {
    const auto key = std::pair<std::string_view, std::string_view>(context, source);
    const auto keyOf = [](const CatalogueEntry& e) { return std::pair(e.context, e.source); };
    // The search is binary, so the table must stay sorted by context, then source. lower_bound
    // gives the first entry not below the key, which may be another text, hence the equality
    // check.
    const auto found = std::ranges::lower_bound(kEnglishCatalogue, key, {}, keyOf);
    if (found != kEnglishCatalogue.end() && keyOf(*found) == key)
        return std::string(found->translation);
    return source;
}

}  // namespace kelvora::cli
