// SPDX-License-Identifier: MIT
#include "sensor/c_interface_guard.h"

#include <cstddef>
#include <type_traits>

#include "common/utf8.h"

namespace kelvora::c_interface {
namespace {

// A plain array: MinGW's DLLs run no destructors of thread_local objects reliably, and this
// one needs none.
thread_local char t_lastError[KELVORA_ERROR_CAPACITY] = {};
static_assert(std::is_trivially_destructible_v<decltype(t_lastError)>);

constexpr std::string_view kReplacement = "\xEF\xBF\xBD";  // U+FFFD, for a byte that is no UTF-8

}  // namespace

kelvora_status failed(kelvora_status status, std::string_view message) noexcept {
    // Whole sequences only, the last one included only if it fits before the NUL; a caller's
    // text quoted in the message may be anything, the message is UTF-8 all the same.
    std::size_t length = 0;
    while (!message.empty()) {
        char32_t c = 0;
        const std::size_t size = utf8SequenceAt(message, c);
        const std::string_view piece = size ? message.substr(0, size) : kReplacement;
        if (length + piece.size() >= sizeof t_lastError) break;
        piece.copy(t_lastError + length, piece.size());
        length += piece.size();
        message.remove_prefix(size ? size : 1);
    }
    t_lastError[length] = '\0';
    return status;
}

const char* lastError() noexcept { return t_lastError; }

}  // namespace kelvora::c_interface
