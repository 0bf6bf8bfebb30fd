// SPDX-License-Identifier: MIT
// The guard around every entry point of the C interface: what the library throws becomes its
// status, and what it should never throw is KELVORA_INTERNAL rather than a crash in a C caller.
#include <gtest/gtest.h>

#include <new>
#include <ostream>
#include <stdexcept>
#include <string>

#include "sensor/c_interface_guard.h"

namespace kelvora::c_interface {
namespace {

// Throws each kind of error through guarded and reads back the status it returns and the text
// lastError keeps. The first argument of guarded is the status that std::invalid_argument stands
// for in that call; other exceptions do not take it. The later tests skip guarded and give long
// messages straight to failed, to find where the text is cut. The last error outlives a call, so
// each test first causes the message it reads.
TEST(Guard, a_call_that_returns_is_ok_and_leaves_the_last_error) {
    failed(KELVORA_INTERNAL, "before");
    EXPECT_EQ(guarded(KELVORA_INTERNAL, [] {}), KELVORA_OK);
    EXPECT_STREQ(lastError(), "before");
}

TEST(Guard, the_librarys_errors_become_their_statuses) {
    EXPECT_EQ(
        guarded(
            KELVORA_INTERNAL,
            [] {
                // The status passed in is KELVORA_INTERNAL, so the one expected can only come from
                // the type of the exception.
                throw OutOfRange("the temperature is out", OutOfRange::Quantity::Signal, 1, {0, 1});
            }),
        KELVORA_OUT_OF_RANGE);
    EXPECT_STREQ(lastError(), "the temperature is out");
    EXPECT_EQ(guarded(KELVORA_INTERNAL,
                      [] {
                          throw CalibrationRefused("R0 is not above 0", "R0",
                                                   CalibrationRefused::Reason::NotPositive);
                      }),
              KELVORA_CALIBRATION_REFUSED);
    EXPECT_EQ(guarded(KELVORA_INTERNAL,
                      [] {
                          throw LoopCheckRefused("upside down",
                                                 LoopCheckRefused::Reason::RangeNotRising);
                      }),
              KELVORA_LOOP_CHECK_REFUSED);
    EXPECT_EQ(guarded(KELVORA_INTERNAL,
                      [] {
                          // A Refusal brings its own status along with its text.
                          throw Refusal{KELVORA_BUFFER_TOO_SMALL, "short"};
                      }),
              KELVORA_BUFFER_TOO_SMALL);
    EXPECT_STREQ(lastError(), "short");
}

TEST(Guard, an_invalid_argument_is_what_the_call_says_it_means) {
    // Two meanings, so that a fixed status for invalid arguments would fail one of them.
    for (const kelvora_status meaning : {KELVORA_NO_JUNCTION, KELVORA_UNKNOWN_CLASS}) {
        EXPECT_EQ(guarded(meaning, [] { throw std::invalid_argument("no"); }), meaning);
        EXPECT_STREQ(lastError(), "no");
    }
}

TEST(Guard, anything_else_is_internal_and_still_says_what) {
    // The call's meaning is KELVORA_NO_JUNCTION and must not be used, since runtime_error is no
    // invalid_argument.
    EXPECT_EQ(guarded(KELVORA_NO_JUNCTION, [] { throw std::runtime_error("a fault"); }),
              KELVORA_INTERNAL);
    EXPECT_STREQ(lastError(), "a fault");
    EXPECT_EQ(guarded(KELVORA_NO_JUNCTION, [] { throw std::bad_alloc(); }), KELVORA_INTERNAL);
    // The standard leaves the text of bad_alloc to the implementation, so a fixed one is expected
    // here.
    EXPECT_STREQ(lastError(), "out of memory");
    // An int has no what(), so only a fixed text can be given.
    EXPECT_EQ(guarded(KELVORA_NO_JUNCTION, [] { throw 42; }), KELVORA_INTERNAL);
    EXPECT_STREQ(lastError(), "an unexpected error inside libkelvora");
}

struct Cut {
    std::string character;  // repeated past the capacity
    std::size_t kept;       // bytes kept
};

void PrintTo(const Cut& cut, std::ostream* os) { *os << cut.character; }

class LongMessages : public testing::TestWithParam<Cut> {};

TEST_P(LongMessages, are_cut_before_the_character_that_does_not_fit) {
    // Grows to at least twice the capacity, so characters of each width run past the end.
    std::string message;
    while (message.size() < 2 * KELVORA_ERROR_CAPACITY) message += GetParam().character;
    failed(KELVORA_INTERNAL, message);
    // With three-byte characters 170 fit in 510 bytes and the next would end at 513, so one byte
    // stays unused.
    EXPECT_EQ(std::string(lastError()), message.substr(0, GetParam().kept));
}

// 511 bytes before the NUL: 511 of one byte, 255 of two, 170 of three, 127 of four.
INSTANTIATE_TEST_SUITE_P(Widths, LongMessages,
                         testing::Values(Cut{"a", 511}, Cut{"é", 510}, Cut{"…", 510},
                                         Cut{"\U0001F321", 508}));

TEST(Guard, a_message_of_exactly_the_capacity_less_its_nul_is_kept_whole) {
    // The longest text that still fits: one byte more would be cut, and a cut made one byte too
    // early would show here.
    const std::string message(KELVORA_ERROR_CAPACITY - 1, 'x');
    failed(KELVORA_INTERNAL, message);
    EXPECT_EQ(lastError(), message);
}

}  // namespace
}  // namespace kelvora::c_interface
