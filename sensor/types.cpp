// SPDX-License-Identifier: MIT
#include <kelvora/kelvora.h>

#include "common/version.h"
#include "rtd/rtd_types.h"
#include "thermocouple/thermocouple_catalogue.h"

namespace kelvora {

std::vector<std::string_view> types() {
    std::vector<std::string_view> names;
    for (const auto& type : thermocouple::kThermocoupleTypes) names.push_back(type.letter);
    for (const auto& type : rtd::kRtdTypes) names.push_back(type.caption);
    return names;
}

std::string_view version() { return kVersionText; }

}  // namespace kelvora
