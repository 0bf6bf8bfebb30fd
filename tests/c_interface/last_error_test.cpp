// SPDX-License-Identifier: MIT
// kelvora_last_error(): each thread's own, kept until that thread's next failure, UTF-8 and
// cut at a whole character when it is long.
#include <gtest/gtest.h>
#include <kelvora/kelvora_c.h>

#include <latch>
#include <string>
#include <thread>

#include "common/utf8.h"
#include "tests/c_interface/c_sensor.h"

namespace kelvora::c_interface {
namespace {

// Each test looks up a sensor by name, mostly one that does not exist, and then reads
// kelvora_last_error on the same thread. findNamed frees whatever it found and hands on only the
// status, so the message is what is left to check. The thread test uses two latches to put the
// failures of two threads in a fixed order.
kelvora_status findNamed(const std::string& name) {
    kelvora_sensor* sensor = nullptr;
    const kelvora_status status = kelvora_sensor_find(name.c_str(), &sensor);
    kelvora_sensor_free(sensor);
    return status;
}

// The text is whole if validUtf8 gives it back unchanged.
bool wholeUtf8(std::string_view text) { return validUtf8(text) == text; }

TEST(LastError, is_kept_through_calls_that_succeed) {
    ASSERT_EQ(findNamed("Q"), KELVORA_UNKNOWN_TYPE);
    ASSERT_EQ(findNamed("K"), KELVORA_OK);
    EXPECT_STREQ(kelvora_last_error(), "'Q' is not a sensor type");
}

TEST(LastError, belongs_to_the_thread_whose_call_failed) {
    std::string fresh, firstAfterSecond, second;
    // The order is: first fails, other fails, first reads again. With one message shared by both
    // threads, first would then read about 'second'.
    std::latch firstFailed(1), secondFailed(1);
    std::thread first([&] {
        // Read before this thread has failed at anything, so it must be empty whatever other
        // threads have done.
        fresh = kelvora_last_error();
        findNamed("first");
        firstFailed.count_down();
        secondFailed.wait();
        firstAfterSecond = kelvora_last_error();
    });
    std::thread other([&] {
        firstFailed.wait();
        findNamed("second");
        second = kelvora_last_error();
        secondFailed.count_down();
    });
    // Both threads must have ended before their strings are read here.
    first.join();
    other.join();
    EXPECT_EQ(fresh, "");
    EXPECT_EQ(firstAfterSecond, "'first' is not a sensor type");
    EXPECT_EQ(second, "'second' is not a sensor type");
}

TEST(LastError, a_long_message_is_cut_at_a_whole_character) {
    // "'a" and two-byte "é"s: a cut at the capacity would fall inside one.
    std::string name = "a";
    for (int i = 0; i < KELVORA_ERROR_CAPACITY; ++i) name += "é";
    ASSERT_EQ(findNamed(name), KELVORA_UNKNOWN_TYPE);
    const std::string message = kelvora_last_error();
    // The quote and the "a" take 2 bytes and each "é" 2 more, so the length stays even. Of the
    // capacity less its NUL, an odd number, the last byte cannot be filled.
    EXPECT_EQ(message.size(), std::size_t{KELVORA_ERROR_CAPACITY - 2});
    EXPECT_TRUE(wholeUtf8(message));
    EXPECT_EQ(message.substr(0, 4), "'aé");
}

TEST(LastError, bytes_of_a_name_that_are_no_utf8_are_replaced) {
    // 0xFF occurs nowhere in UTF-8, and 0xC3 begins a two-byte character that never continues.
    // Each becomes one U+FFFD.
    ASSERT_EQ(findNamed("K\xFF\xC3"), KELVORA_UNKNOWN_TYPE);
    EXPECT_STREQ(kelvora_last_error(), "'K\uFFFD\uFFFD' is not a sensor type");
}

}  // namespace
}  // namespace kelvora::c_interface
