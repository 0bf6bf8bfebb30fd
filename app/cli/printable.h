#pragma once

#include <string>
#include <string_view>

namespace kelvora::cli {

// `text` as it may go to a terminal inside a message: control characters (C0, DEL, C1) and
// bytes that are not UTF-8 become \xHH; everything else stays as it is.
std::string printable(std::string_view text);

}  // namespace kelvora::cli
