// SPDX-License-Identifier: MIT
#include "common/quoted_field.h"

namespace kelvora {

// Looks for a character that forces quoting, then copies the text; a"b comes out as "a""b".
std::string quotedField(std::string_view text, char delimiter) {
    const char special[] = {delimiter, '"', '\r', '\n'};
    // The length is explicit because the array has no terminating null.
    if (text.find_first_of(std::string_view(special, sizeof special)) == std::string_view::npos)
        return std::string(text);
    std::string quoted = "\"";
    for (char c : text) {
        if (c == '"') quoted += '"';
        quoted += c;
    }
    return quoted + '"';
}

}  // namespace kelvora
