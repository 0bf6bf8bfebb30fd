// SPDX-License-Identifier: MIT
#include "engineer/field_reading.h"

#include <algorithm>
#include <vector>

#include "common/delimited_fields.h"
#include "common/field_value.h"

namespace kelvora::engineer {
namespace {

// `text` as a message repeats it: up to kEchoedCharacters characters (UTF-8), then "…".
std::string echoed(std::string_view text) {
    std::size_t characters = 0;
    // Bytes of the form 10xxxxxx continue a character and are not counted, so the cut falls where
    // the 25th character begins and never inside one: of 30 Chinese characters of three bytes
    // each, the first 72 bytes stay.
    for (std::size_t i = 0; i < text.size(); ++i)
        if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80 &&
            ++characters > kEchoedCharacters)
            return std::string(text.substr(0, i)) + "…";
    return std::string(text);
}

}  // namespace

std::string_view trimmed(std::string_view text) {
    const std::size_t start = text.find_first_not_of(kBlanks);
    // Without this return, text of blanks alone would make substr start at npos and throw.
    if (start == std::string_view::npos) return text.substr(text.size());
    return text.substr(start, text.find_last_not_of(kBlanks) - start + 1);
}

std::size_t commaAt(std::string_view rest) {
    // `rest` must not be empty, since front() needs a first byte. The result counts bytes: 1 for
    // ",", 3 for "，" in UTF-8.
    if (rest.front() == ',') return 1;
    return rest.starts_with(kWideComma) ? kWideComma.size() : 0;
}

Reading readField(std::string_view text) {
    const std::string_view number = trimmed(text);
    const std::string held = echoed(number);
    if (number.empty()) return {Reading::Kind::Empty, 0, held};
    // Has to come before the test with "0" added, which "12" would pass too, as "120", and so be
    // called unfinished.
    if (readsWhole(number)) return {Reading::Kind::Number, fieldValue(number), held};
    if (readsWhole(std::string(number) + "0")) return {Reading::Kind::Unfinished, 0, held};
    return {Reading::Kind::NotANumber, 0, held};
}

NumberList readNumbers(std::string_view text) {
    std::vector<std::string_view> pieces;
    const auto add = [&pieces](std::string_view piece) {
        pieces.push_back(piece);
        return true;
    };
    forEachRawField(text, commaAt, add);
    // No comma parted the text, so blanks may. With a comma present blanks part nothing: "1 2, 3"
    // has the piece "1 2", which is no number.
    if (pieces.size() == 1) {
        pieces.clear();
        forEachBlankParted(text, add);
    }
    if (pieces.empty()) return {Reading::Kind::Empty, {}, {}};
    NumberList list{Reading::Kind::Number, {}, {}};
    for (std::string_view piece : pieces) {
        const Reading reading = readField(piece);
        // Compared by address, because two empty pieces are equal as text; only the last one may
        // be empty without being marked.
        if (reading.kind == Reading::Kind::Empty && piece.data() != pieces.back().data())
            list.emptyPiece = true;
        // NotANumber outranks Unfinished and keeps its first text: "1e, abc, xyz" reports "abc".
        if (reading.kind == Reading::Kind::NotANumber && list.kind != Reading::Kind::NotANumber) {
            list.kind = Reading::Kind::NotANumber;
            list.text = reading.text;
        } else if (reading.kind != Reading::Kind::Number && list.kind == Reading::Kind::Number) {
            list.kind = Reading::Kind::Unfinished;
        }
        list.values.push_back(reading.value);
    }
    return list;
}

ThreeNumbers readThree(std::string_view text) {
    const NumberList list = readNumbers(text);
    if (list.kind == Reading::Kind::Empty) return {Reading::Kind::Empty};
    // A fourth piece is refused even when empty, which also keeps the copy below within its three
    // places.
    if (list.values.size() > 3 || list.kind == Reading::Kind::NotANumber)
        return {Reading::Kind::NotANumber};
    // Two good numbers are still Unfinished; the missing third value stays 0.
    ThreeNumbers three{list.values.size() < 3 ? Reading::Kind::Unfinished : list.kind};
    std::copy(list.values.begin(), list.values.end(), three.values.begin());
    return three;
}

}  // namespace kelvora::engineer
