// SPDX-License-Identifier: MIT
#pragma once

#include <string>

namespace kelvora::test {

// GBK bytes as UTF-8 text, through the system's own converter (iconv, or code page 936 on
// Windows), independent of the encoder under test. The test fails where they are not GBK.
std::string fromGbk(std::string bytes);

}  // namespace kelvora::test
