// SPDX-License-Identifier: MIT
#pragma once

#include <string_view>

namespace kelvora {

// How a platinum resistance thermometer's element is made. IEC 60751:2008 gives film elements
// narrower ranges for the same classes, so a tolerance depends on it.
enum class Element { WireWound, Film };

// The construction in the words tolerance outputs use: "wire-wound", "film".
constexpr std::string_view elementName(Element element) {
    return element == Element::Film ? "film" : "wire-wound";
}

}  // namespace kelvora
