// SPDX-License-Identifier: MIT
#pragma once

// How the C interface keeps C++ exceptions on its side: every entry point runs its body in
// guarded(), which gives the caller a status and keeps the message for kelvora_last_error().
#include <kelvora/errors.h>
#include <kelvora/kelvora_c.h>
#include <kelvora/loop_check.h>

#include <exception>
#include <new>
#include <stdexcept>
#include <string>
#include <string_view>

namespace kelvora::c_interface {

// A call the C interface refuses itself, before the library sees its values.
struct Refusal {
    kelvora_status status;
    std::string message;
};

// Keeps `message` as this thread's last error and returns `status`. Never allocates, so that
// it still works when memory has run out.
kelvora_status failed(kelvora_status status, std::string_view message) noexcept;

// This thread's last error, "" before any.
const char* lastError() noexcept;

// `call`'s outcome as a status. A std::invalid_argument from the library means something
// different in each call (a junction refused, an unknown class), so the caller says what.
template <class Call>
kelvora_status guarded(kelvora_status invalidArgument, Call&& call) noexcept {
    try {
        call();
        return KELVORA_OK;
    } catch (const Refusal& refusal) {
        return failed(refusal.status, refusal.message);
    } catch (const OutOfRange& e) {
        return failed(KELVORA_OUT_OF_RANGE, e.what());
    } catch (const CalibrationRefused& e) {
        return failed(KELVORA_CALIBRATION_REFUSED, e.what());
    } catch (const LoopCheckRefused& e) {
        return failed(KELVORA_LOOP_CHECK_REFUSED, e.what());
    } catch (const std::invalid_argument& e) {
        return failed(invalidArgument, e.what());
    } catch (const std::bad_alloc&) {
        return failed(KELVORA_INTERNAL, "out of memory");
    } catch (const std::exception& e) {
        return failed(KELVORA_INTERNAL, e.what());
    } catch (...) {
        return failed(KELVORA_INTERNAL, "an unexpected error inside libkelvora");
    }
}

}  // namespace kelvora::c_interface
