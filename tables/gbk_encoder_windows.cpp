// SPDX-License-Identifier: MIT
#include <windows.h>

#include <string>

#include "tables/gbk_encoder.h"

namespace kelvora::table {
namespace {

constexpr UINT kGbkCodePage = 936;

}  // namespace

// Code page 936 needs no state of its own.
struct GbkEncoder::Converter {};

GbkEncoder::GbkEncoder() = default;

GbkEncoder::~GbkEncoder() = default;

// Through UTF-16, refusing what is no UTF-8 and what has no code in the code page: Windows would
// put a '?' or a look-alike ("best fit") in its place.
bool GbkEncoder::append(std::string_view utf8, std::string& bytes) {
    if (utf8.empty()) return true;
    const int wideLength = MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, utf8.data(),
                                               int(utf8.size()), nullptr, 0);
    if (wideLength <= 0) return false;
    std::wstring wide(std::size_t(wideLength), L'\0');
    MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, utf8.data(), int(utf8.size()), wide.data(),
                        wideLength);
    BOOL lossy = FALSE;
    const int length = WideCharToMultiByte(kGbkCodePage, WC_NO_BEST_FIT_CHARS, wide.data(),
                                           wideLength, nullptr, 0, nullptr, &lossy);
    if (length <= 0 || lossy) return false;
    const std::size_t start = bytes.size();
    bytes.resize(start + std::size_t(length));
    WideCharToMultiByte(kGbkCodePage, WC_NO_BEST_FIT_CHARS, wide.data(), wideLength,
                        bytes.data() + start, length, nullptr, nullptr);
    return true;
}

}  // namespace kelvora::table
