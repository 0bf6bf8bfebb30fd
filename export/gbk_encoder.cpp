// SPDX-License-Identifier: MIT
#include "export/gbk_encoder.h"

#include <cerrno>

namespace kelvora::table {
namespace {

const iconv_t kNoConverter = iconv_t(-1);

}  // namespace

GbkEncoder::GbkEncoder() : m_converter(iconv_open("GBK", "UTF-8")) {}

GbkEncoder::~GbkEncoder() {
    if (m_converter != kNoConverter) iconv_close(m_converter);
}

bool GbkEncoder::append(std::string_view utf8, std::string& bytes) {
    if (m_converter == kNoConverter) return false;
    const std::size_t start = bytes.size();
    // No character takes more bytes in GBK than in UTF-8.
    bytes.resize(start + utf8.size());
    char* in = const_cast<char*>(utf8.data());  // iconv's declaration; it only reads
    std::size_t inLeft = utf8.size();
    char* out = bytes.data() + start;
    std::size_t outLeft = utf8.size();
    const bool whole = iconv(m_converter, &in, &inLeft, &out, &outLeft) != std::size_t(-1);
    // A refusal leaves the converter where it stopped: back to its initial state.
    if (!whole) iconv(m_converter, nullptr, nullptr, nullptr, nullptr);
    bytes.resize(whole ? bytes.size() - outLeft : start);
    return whole;
}

}  // namespace kelvora::table
