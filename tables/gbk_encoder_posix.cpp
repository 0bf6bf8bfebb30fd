// SPDX-License-Identifier: MIT
#include <iconv.h>

#include <cerrno>

#include "tables/gbk_encoder.h"

namespace kelvora::table {
namespace {

const iconv_t kNoConverter = iconv_t(-1);

}  // namespace

struct GbkEncoder::Converter {
    iconv_t iconv;
};

GbkEncoder::GbkEncoder() : m_converter(new Converter{iconv_open("GBK", "UTF-8")}) {}

GbkEncoder::~GbkEncoder() {
    if (m_converter->iconv != kNoConverter) iconv_close(m_converter->iconv);
}

bool GbkEncoder::append(std::string_view utf8, std::string& bytes) {
    const iconv_t converter = m_converter->iconv;
    if (converter == kNoConverter) return false;
    const std::size_t start = bytes.size();
    // No character takes more bytes in GBK than in UTF-8.
    bytes.resize(start + utf8.size());
    char* in = const_cast<char*>(utf8.data());  // iconv's declaration; it only reads
    std::size_t inLeft = utf8.size();
    char* out = bytes.data() + start;
    std::size_t outLeft = utf8.size();
    const bool whole = iconv(converter, &in, &inLeft, &out, &outLeft) != std::size_t(-1);
    // A refusal leaves the converter where it stopped: back to its initial state.
    if (!whole) iconv(converter, nullptr, nullptr, nullptr, nullptr);
    bytes.resize(whole ? bytes.size() - outLeft : start);
    return whole;
}

}  // namespace kelvora::table
