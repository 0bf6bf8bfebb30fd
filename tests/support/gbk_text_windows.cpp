// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>
#include <windows.h>

#include "tests/support/gbk_text.h"

namespace kelvora::test {

// Goes from code page 936 to UTF-16 and on to UTF-8, asking each conversion for its length before
// filling a string of that size.
std::string fromGbk(std::string bytes) {
    // MultiByteToWideChar fails on a length of zero, so empty text would otherwise count as bad
    // GBK.
    if (bytes.empty()) return {};
    const int wideLength =
        MultiByteToWideChar(936, MB_ERR_INVALID_CHARS, bytes.data(), int(bytes.size()), nullptr, 0);
    EXPECT_GT(wideLength, 0) << "GBK throughout";
    if (wideLength <= 0) return {};
    std::wstring wide(std::size_t(wideLength), L'\0');
    MultiByteToWideChar(936, 0, bytes.data(), int(bytes.size()), wide.data(), wideLength);
    const int length =
        WideCharToMultiByte(CP_UTF8, 0, wide.data(), wideLength, nullptr, 0, nullptr, nullptr);
    std::string text(std::size_t(length), '\0');
    WideCharToMultiByte(CP_UTF8, 0, wide.data(), wideLength, text.data(), length, nullptr, nullptr);
    return text;
}

}  // namespace kelvora::test
