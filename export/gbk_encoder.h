// SPDX-License-Identifier: MIT
#pragma once

#include <iconv.h>

#include <string>
#include <string_view>

namespace kelvora::table {

// UTF-8 to GBK, the export window's tables' encoding, through the C library's iconv, so that the
// table files need no Qt: "℃" is A1 E6, "Ω" A6 B8, ASCII stays as it is.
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
    iconv_t m_converter;
};

}  // namespace kelvora::table
