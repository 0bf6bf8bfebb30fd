// SPDX-License-Identifier: MIT
#include "common/fill_text.h"

namespace kelvora {

// Fills the pattern in one pass from left to right, so braces inside an inserted value are not
// expanded again.
std::string fillText(std::string_view pattern,
                     std::initializer_list<std::pair<std::string_view, std::string_view>> values) {
    std::string text;
    std::size_t i = 0;
    while (i < pattern.size()) {
        const std::size_t open = pattern.find('{', i);
        const std::size_t close = open == std::string_view::npos ? open : pattern.find('}', open);
        // Without a closing brace the loop ends, and the append after it copies the rest from i,
        // the unclosed brace included.
        if (close == std::string_view::npos) break;
        text.append(pattern, i, open - i);
        const std::string_view name = pattern.substr(open + 1, close - open - 1);
        // The first pair with a matching name wins.
        const auto* value = values.begin();
        while (value != values.end() && value->first != name) ++value;
        if (value != values.end())
            text.append(value->second);
        else
            text.append(pattern, open, close - open + 1);
        i = close + 1;
    }
    text.append(pattern.substr(i));
    return text;
}

}  // namespace kelvora
