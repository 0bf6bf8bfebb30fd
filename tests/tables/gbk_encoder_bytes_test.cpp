// SPDX-License-Identifier: MIT
// The GBK bytes of every character the tables hold, as glibc's iconv gives them: the Windows
// build's code page 936 must give the same, or its tables would differ from Linux's.
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "tables/gbk_encoder.h"

namespace kelvora::table {
namespace {

// The characters of the tables' titles, names, headers and units (tables/table_writer.cpp,
// tables/table_kinds.h, app/cli/table_command.cpp and the catalogues' captions), in code point
// order, and each one's bytes from `iconv -f UTF-8 -t GBK`.
// clang-format off
constexpr std::u8string_view kCharacters =
    u8"°Ω℃℉　位低你使值偶准出函分势单参反向围型够定度数旧最校求"
    u8"温热狠用电的硅确称端算精系考范表规解超逆铁铂铑铜铬镍阻！，："
    u8"～";
constexpr std::string_view kGbkBytes =
    "A1E3 A6B8 A1E6 A848 A1A1 CEBB B5CD C4E3 CAB9 D6B5 C5BC D7BC B3F6 BAAF B7D6 CAC6 B5A5 "
    "B2CE B7B4 CFF2 CEA7 D0CD B9BB B6A8 B6C8 CAFD BEC9 D7EE D0A3 C7F3 CEC2 C8C8 BADD D3C3 "
    "B5E7 B5C4 B9E8 C8B7 B3C6 B6CB CBE3 BEAB CFB5 BFBC B7B6 B1ED B9E6 BDE2 B3AC C4E6 CCFA "
    "B2AC EEEE CDAD B8F5 C4F8 D7E8 A3A1 A3AC A3BA A1AB";
// clang-format on

std::string hex(std::string_view bytes) {
    static constexpr char kDigits[] = "0123456789ABCDEF";
    std::string text;
    for (const char byte : bytes) {
        text += kDigits[static_cast<unsigned char>(byte) >> 4];
        text += kDigits[static_cast<unsigned char>(byte) & 0xF];
    }
    return text;
}

// Each character alone, so that a difference names its character.
TEST(GbkEncoder, gives_every_character_of_the_tables_the_bytes_iconv_gives) {
    GbkEncoder encoder;
    const std::string_view characters(reinterpret_cast<const char*>(kCharacters.data()),
                                      kCharacters.size());
    std::string encoded;
    for (std::size_t at = 0; at < characters.size();) {
        const unsigned char lead = static_cast<unsigned char>(characters[at]);
        const std::size_t length = lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
        const std::string_view character = characters.substr(at, length);
        std::string bytes;
        EXPECT_TRUE(encoder.append(character, bytes)) << character;
        if (!encoded.empty()) encoded += ' ';
        encoded += hex(bytes);
        at += length;
    }
    EXPECT_EQ(encoded, kGbkBytes);
}

TEST(GbkEncoder, refuses_what_gbk_cannot_hold_and_leaves_the_bytes_as_they_were) {
    GbkEncoder encoder;
    const std::string_view refused[] = {
        "\xF0\x9F\x8C\xA1",  // U+1F321, a thermometer: no GBK code
        "\xE2\x82",          // UTF-8 cut short
        "\xFF",              // no UTF-8
    };
    for (const std::string_view text : refused) {
        std::string bytes = "t\t";
        EXPECT_FALSE(encoder.append(text, bytes)) << hex(text);
        EXPECT_EQ(bytes, "t\t");
    }
    std::string after;
    EXPECT_TRUE(encoder.append("\xE2\x84\x83", after)) << "a refusal leaves the encoder usable";
    EXPECT_EQ(hex(after), "A1E6");
}

}  // namespace
}  // namespace kelvora::table
