// SPDX-License-Identifier: MIT
#pragma once

#include <algorithm>
#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace kelvora::engineer {

// What may stand around a value typed or pasted, and the comma a Chinese input method types.
inline constexpr std::string_view kBlanks = " \t\r\n\f\v";
inline constexpr std::string_view kWideComma = "，";

// `text` without the blanks around it; still a part of `text`, an empty one at its end.
std::string_view trimmed(std::string_view text);

// The length of the comma, either, that begins `rest`; 0 when none does. A delimiter for
// forEachRawField (common/delimited_fields.h).
std::size_t commaAt(std::string_view rest);

// Each run of characters other than blanks in `text`, handed to `take`.
template <typename Take>
void forEachBlankParted(std::string_view text, Take&& take) {
    for (std::size_t start; (start = text.find_first_not_of(kBlanks)) != std::string_view::npos;) {
        text.remove_prefix(start);
        const std::size_t end = std::min(text.find_first_of(kBlanks), text.size());
        take(text.substr(0, end));
        text.remove_prefix(end);
    }
}

// What a field the user types into holds, read as the main window reads numbers, but never
// taken for 0 when it is not one.
struct Reading {
    enum class Kind {
        Empty,       // nothing but blanks
        Unfinished,  // not a number yet, but a digit more would make one: "-", "1e", "1e-"
        NotANumber,
        Number,
    };
    Kind kind;
    double value = 0;  // for a Number
    // Without the blanks around it, as the status line repeats it: of a long text, its first
    // kEchoedCharacters characters and "…", so that the reason after it stays in sight.
    std::string text;
};
inline constexpr std::size_t kEchoedCharacters = 24;
Reading readField(std::string_view text);

// Numbers parted by commas (also "，"; one between quotes parts nothing) or by blanks:
// "0, 25, 50, 75, 100".
struct NumberList {
    Reading::Kind kind;          // Number when every piece is one; Empty when there is none
    std::vector<double> values;  // a value a piece, 0 for a piece that is no number
    std::string text;            // the first piece that is not a number, for a NotANumber
    bool emptyPiece = false;     // "0,,100": nothing between two commas; "0," is still being typed
};
NumberList readNumbers(std::string_view text);

// Three numbers, "0.00385055, 1.4999, 0.10863", parted as readNumbers parts them.
struct ThreeNumbers {
    Reading::Kind kind;  // Number when all three are
    std::array<double, 3> values{};
};
ThreeNumbers readThree(std::string_view text);

}  // namespace kelvora::engineer
