// SPDX-License-Identifier: MIT
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>

namespace kelvora {

// `pattern` with each "{name}" replaced by its value; blanks without a value stay as written.
// fillText("第{n}行", {{"n", "3"}}) is "第3行".
std::string fillText(std::string_view pattern,
                     std::initializer_list<std::pair<std::string_view, std::string_view>> values);

}  // namespace kelvora
