// SPDX-License-Identifier: MIT
#include <kelvora/kelvora.h>

#include "common/version.h"
#include "sensor/family.h"

namespace kelvora {

// Lists the type names of the sensor families in one vector, in the order families() gives them,
// and reports the library's version text.
std::vector<std::string_view> types() {
    std::vector<std::string_view> names;
    for (const sensor::Family* family : sensor::families())
        for (std::string_view name : family->names()) names.push_back(name);
    return names;
}

std::string_view version() { return kVersionText; }

}  // namespace kelvora
