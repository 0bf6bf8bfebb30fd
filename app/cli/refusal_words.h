// SPDX-License-Identifier: MIT
#pragma once

#include <kelvora/kelvora.h>

#include <string>

namespace kelvora::cli {

// A refusal of the library in the user's language: in English its what(), the library's own
// words; in Chinese said from the value, the range and the quantity it carries.
std::string refusalWords(const OutOfRange& refused, const Sensor& sensor);

}  // namespace kelvora::cli
