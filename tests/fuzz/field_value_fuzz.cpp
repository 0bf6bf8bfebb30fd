// SPDX-License-Identifier: MIT
// The field value reader on arbitrary text: it never crashes, and its result is the standard
// conversion (strtod) of the prefix it scanned.
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "common/field_value.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    const double value = kelvora::fieldValue(text);
    const std::string prefix(kelvora::leadingNumber(text));
    const double expected = prefix.empty() ? 0.0 : std::strtod(prefix.c_str(), nullptr);
    // Below the normal range the reader may give 0 where strtod gives a subnormal.
    const bool same = value == expected || (std::isnan(value) && std::isnan(expected)) ||
                      (value == 0.0 && std::fabs(expected) < DBL_MIN);
    if (!same || std::isnan(value)) {
        std::fprintf(stderr, "\"%s\" read as %.17g, strtod gives %.17g\n", prefix.c_str(), value,
                     expected);
        std::abort();
    }
    return 0;
}
