// SPDX-License-Identifier: MIT
#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace kelvora::table {

// UTF-8 to GBK, the export window's tables' encoding, so that the table files need no Qt: the C
// library's iconv, or on Windows its code page 936, which agrees with GBK on every character the
// tables hold. "℃" is A1 E6, "Ω" A6 B8, ASCII stays as it is.
class GbkEncoder {
public:
    GbkEncoder();
    ~GbkEncoder();
    GbkEncoder(const GbkEncoder&) = delete;
    GbkEncoder& operator=(const GbkEncoder&) = delete;

    // Appends `utf8` in GBK to `bytes`. False, with `bytes` as it was, when a character has no
    // GBK code, the text is not UTF-8, or the system has no GBK converter.
    bool append(std::string_view utf8, std::string& bytes);

private:
    struct Converter;  // the system's
    std::unique_ptr<Converter> m_converter;
};

}  // namespace kelvora::table
