// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>
#include <iconv.h>

#include "tests/support/gbk_text.h"

namespace kelvora::test {

// Converts through iconv into a buffer of twice the input's size, enough because two GBK bytes
// become at most three in UTF-8.
std::string fromGbk(std::string bytes) {
    const iconv_t gbk = iconv_open("UTF-8", "GBK");
    std::string text(bytes.size() * 2, '\0');
    char* in = bytes.data();
    std::size_t inLeft = bytes.size();
    char* out = text.data();
    std::size_t outLeft = text.size();
    EXPECT_NE(iconv(gbk, &in, &inLeft, &out, &outLeft), std::size_t(-1)) << "GBK throughout";
    iconv_close(gbk);
    // One two-byte character gets 4 bytes and leaves 1, so 3 stay.
    text.resize(text.size() - outLeft);
    return text;
}

}  // namespace kelvora::test
