// SPDX-License-Identifier: MIT
// Every refusal of the C interface: its status, a message that says what and where, and every
// output parameter as it was before the call.
#include <gtest/gtest.h>
#include <kelvora/kelvora_c.h>

#include <cmath>
#include <functional>
#include <limits>
#include <ostream>
#include <string>

#include "tests/c_interface/c_sensor.h"

namespace kelvora::c_interface {
namespace {

// Runs tables of wrong calls through parameterised tests. Refusal covers calls with one or two
// double outputs, NullOutputs a NULL for each pointer, and MakingRefused the calls that give out a
// sensor. Each case is a lambda that the test calls with places of known content, after which it
// compares the status, the message and, where there are any, the places. The message has to be
// read before another call fails on the same thread, since that would replace it.
constexpr int32_t kC = KELVORA_CELSIUS;
constexpr int32_t kStd = KELVORA_INVERSE_STANDARD;
// Junctions are passed by pointer, so the values the cases use need an address that lasts as long
// as the tables.
const double kJunction25 = 25;
const double kJunction5000 = 5000;
const double kNaN = std::numeric_limits<double>::quiet_NaN();
const double kInfinity = std::numeric_limits<double>::infinity();

// A call with its one or two double outputs.
using Call = std::function<kelvora_status(double* out, double* out2)>;

// One call with a single thing wrong. Calls with one output ignore the second parameter, so one
// type serves both kinds.
struct Refused {
    const char* what;
    kelvora_status status;
    const char* message;  // a part of kelvora_last_error()
    Call call;
};

// Lets GoogleTest name a failing case by its description.
void PrintTo(const Refused& r, std::ostream* os) { *os << r.what; }

class Refusal : public testing::TestWithParam<Refused> {};

TEST_P(Refusal, gives_its_status_says_why_and_leaves_the_outputs_as_they_were) {
    const Refused& r = GetParam();
    // Both are set even where a call has only one output. For the calls that give a low and a high
    // end, this shows that neither is written when the other cannot be.
    double out = kUntouched, out2 = kUntouched;
    EXPECT_EQ(r.call(&out, &out2), r.status);
    // A part is enough, as a case quotes just the words that tell its refusal from others.
    EXPECT_NE(std::string(kelvora_last_error()).find(r.message), std::string::npos)
        << kelvora_last_error();
    // Exact equality works because the value is only stored, and a NaN written by the call would
    // fail it too.
    EXPECT_EQ(out, kUntouched);
    EXPECT_EQ(out2, kUntouched);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Calls, Refusal, testing::Values(
    Refused{"a temperature beyond the range", KELVORA_OUT_OF_RANGE,
            "the temperature 2000 °C is outside K's −270…1372 °C",
            [](double* o, double*) { return kelvora_signal(k(), 2000, nullptr, kC, o); }},
    Refused{"a junction beyond the range", KELVORA_OUT_OF_RANGE, "the reference junction 5000 °C",
            [](double* o, double*) { return kelvora_signal(k(), 100, &kJunction5000, kC, o); }},
    Refused{"a junction for a resistance thermometer", KELVORA_NO_JUNCTION,
            "Pt100 has no reference junction",
            [](double* o, double*) { return kelvora_signal(pt100(), 0, &kJunction25, kC, o); }},
    Refused{"a NaN temperature", KELVORA_INVALID_ARGUMENT, "t is not a finite number",
            [](double* o, double*) { return kelvora_signal(k(), kNaN, nullptr, kC, o); }},
    Refused{"an infinite temperature", KELVORA_INVALID_ARGUMENT, "t is not a finite number",
            [](double* o, double*) { return kelvora_signal(k(), -kInfinity, nullptr, kC, o); }},
    Refused{"a NaN junction", KELVORA_INVALID_ARGUMENT, "junction is not a finite number",
            [](double* o, double*) { return kelvora_signal(k(), 100, &kNaN, kC, o); }},
    Refused{"an unknown unit", KELVORA_INVALID_ARGUMENT, "unit 3 is none of KELVORA_CELSIUS",
            [](double* o, double*) { return kelvora_signal(k(), 100, nullptr, 3, o); }},
    Refused{"a negative unit", KELVORA_INVALID_ARGUMENT, "unit -1 is none of",
            [](double* o, double*) { return kelvora_signal(k(), 100, nullptr, -1, o); }},
    Refused{"no sensor", KELVORA_INVALID_ARGUMENT, "sensor is NULL",
            [](double* o, double*) { return kelvora_signal(nullptr, 100, nullptr, kC, o); }},
    Refused{"a reading beyond the range", KELVORA_OUT_OF_RANGE, "the EMF 100 mV is outside the −5.891…54.886 mV of K's standard inverse",
            [](double* o, double*) {
                // 100 mV is above the 54.886 mV at which K's range ends, and the message names
                // both ends of what the chosen inverse covers.
                return kelvora_temperature(k(), 100, nullptr, kC, kStd, o); }},
    Refused{"a reading the exact inverse of B cannot tell", KELVORA_OUT_OF_RANGE,
            "has two temperatures",
            [](double* o, double*) {
                // The EMF of type B dips below 0 just above 0 °C and comes back through 0 near 42
                // °C. A reading of 0 mV therefore fits two temperatures, and the exact inverse
                // refuses to pick one.
                return kelvora_temperature(b(), 0, nullptr, kC, KELVORA_INVERSE_EXACT, o); }},
    Refused{"an unknown inverse", KELVORA_INVALID_ARGUMENT, "inverse 2 is neither",
            [](double* o, double*) { return kelvora_temperature(k(), 4, nullptr, kC, 2, o); }},
    Refused{"a NaN reading", KELVORA_INVALID_ARGUMENT, "signal is not a finite number",
            [](double* o, double*) {
                // A single NaN is an invalid argument, while in the array calls it gives NaN at
                // its place and the call succeeds.
                return kelvora_temperature(k(), kNaN, nullptr, kC, kStd, o); }},
    Refused{"a reading with a junction for a resistance thermometer", KELVORA_NO_JUNCTION,
            "Pt100 has no reference junction",
            [](double* o, double*) {
                // The reading of 100 Ω is an ordinary one, 0 °C for a Pt100; the junction alone is
                // wrong.
                return kelvora_temperature(pt100(), 100, &kJunction25, kC, kStd, o); }},
    Refused{"a slope beyond the range", KELVORA_OUT_OF_RANGE, "outside K's",
            [](double* o, double*) { return kelvora_sensitivity(k(), 2000, kC, o); }},
    Refused{"a slope in an unknown unit", KELVORA_INVALID_ARGUMENT, "unit 7",
            [](double* o, double*) { return kelvora_sensitivity(k(), 100, 7, o); }},
    Refused{"a temperature range in an unknown unit", KELVORA_INVALID_ARGUMENT, "unit 9",
            [](double* lo, double* hi) { return kelvora_temperature_range(k(), 9, lo, hi); }},
    Refused{"a signal range with a junction beyond the range", KELVORA_OUT_OF_RANGE,
            "the reference junction 5000 °C",
            [](double* lo, double* hi) {
                // The junction shifts the range of signals, so it is checked here as it is for a
                // conversion.
                return kelvora_signal_range(k(), &kJunction5000, kC, kStd, lo, hi); }},
    Refused{"a signal range with a junction for a resistance thermometer", KELVORA_NO_JUNCTION,
            "Pt100 has no reference junction",
            [](double* lo, double* hi) {
                return kelvora_signal_range(pt100(), &kJunction25, kC, kStd, lo, hi); }},
    Refused{"a signal range of an unknown inverse", KELVORA_INVALID_ARGUMENT, "inverse -3",
            [](double* lo, double* hi) {
                // Values below those of the enumeration are refused as well as values above it,
                // and the message gives the number as passed.
                return kelvora_signal_range(k(), nullptr, kC, -3, lo, hi); }},
    Refused{"the range of a class the type does not have", KELVORA_UNKNOWN_CLASS,
            "K has no tolerance class 'AA'",
            [](double* lo, double* hi) { return kelvora_tolerance_range(k(), "AA", kC, lo, hi); }},
    Refused{"the range of no class", KELVORA_INVALID_ARGUMENT, "cls is NULL",
            [](double* lo, double* hi) {
                // A NULL class is an invalid argument, whereas a name the type does not have, such
                // as "AA" for K, is KELVORA_UNKNOWN_CLASS.
                return kelvora_tolerance_range(k(), nullptr, kC, lo, hi); }},
    Refused{"the tolerance of a class the type does not have", KELVORA_UNKNOWN_CLASS,
            "Pt100 has no tolerance class '1'",
            [](double* o, double*) { return kelvora_tolerance(pt100(), 0, "1", kC, o); }},
    Refused{"the tolerance where the class does not apply", KELVORA_OUT_OF_RANGE,
            "class 1 of K covers",
            [](double* o, double*) { return kelvora_tolerance(k(), -250, "1", kC, o); }},
    Refused{"the tolerance at NaN", KELVORA_INVALID_ARGUMENT, "t is not a finite number",
            [](double* o, double*) { return kelvora_tolerance(k(), kNaN, "1", kC, o); }},
    Refused{"the signal tolerance of a class the type does not have", KELVORA_UNKNOWN_CLASS,
            "K has no tolerance class '4'",
            [](double* o, double*) { return kelvora_signal_tolerance(k(), 100, "4", kC, o); }},
    Refused{"the signal tolerance in an unknown unit", KELVORA_INVALID_ARGUMENT, "unit 4",
            [](double* o, double*) { return kelvora_signal_tolerance(k(), 100, "1", 4, o); }}));
// clang-format on

// Every output pointer, NULL: refused, naming it, rather than written through.
struct NullOutput {
    // The parameter's name as the message must give it; the test adds " is NULL" and compares the
    // whole text.
    const char* parameter;
    // Takes no places from the test, because each case passes its own NULL. Where another output
    // is needed it uses the globals below.
    std::function<kelvora_status()> call;
};

void PrintTo(const NullOutput& n, std::ostream* os) { *os << n.parameter; }

class NullOutputs : public testing::TestWithParam<NullOutput> {};

TEST_P(NullOutputs, are_refused_by_name) {
    EXPECT_EQ(GetParam().call(), KELVORA_INVALID_ARGUMENT);
    // The std::string on the right makes this a comparison of text; two plain char pointers would
    // be compared by address.
    EXPECT_EQ(kelvora_last_error(), std::string(GetParam().parameter) + " is NULL");
}

// Valid places for the outputs a case does not test, so that just one pointer in the call is NULL
// and the name in the message is certain. The cases expect a refusal, so nothing should be written
// here.
double g_place = 0;
const char* g_text = nullptr;
int32_t g_count = 0;

// clang-format off
INSTANTIATE_TEST_SUITE_P(Calls, NullOutputs, testing::Values(
    NullOutput{"name", [] { kelvora_sensor* s = nullptr; return kelvora_sensor_find(nullptr, &s); }},
    NullOutput{"sensor", [] { return kelvora_sensor_find("K", nullptr); }},
    NullOutput{"sensor", [] { return kelvora_sensor_create("Pt100", nullptr, 0, nullptr); }},
    NullOutput{"signal", [] { return kelvora_signal(k(), 100, nullptr, kC, nullptr); }},
    NullOutput{"t", [] { return kelvora_temperature(k(), 4, nullptr, kC, kStd, nullptr); }},
    NullOutput{"slope", [] { return kelvora_sensitivity(k(), 100, kC, nullptr); }},
    NullOutput{"low", [] { return kelvora_temperature_range(k(), kC, nullptr, &g_place); }},
    NullOutput{"high", [] { return kelvora_temperature_range(k(), kC, &g_place, nullptr); }},
    NullOutput{"low", [] { return kelvora_signal_range(k(), nullptr, kC, kStd, nullptr, &g_place); }},
    NullOutput{"high", [] { return kelvora_signal_range(k(), nullptr, kC, kStd, &g_place, nullptr); }},
    NullOutput{"count", [] { return kelvora_tolerance_class_count(k(), nullptr); }},
    NullOutput{"sensor", [] { return kelvora_tolerance_class_count(nullptr, &g_count); }},
    NullOutput{"name", [] { return kelvora_tolerance_class_name(k(), 0, nullptr); }},
    NullOutput{"sensor", [] { return kelvora_tolerance_class_name(nullptr, 0, &g_text); }},
    NullOutput{"low", [] { return kelvora_tolerance_range(k(), "1", kC, nullptr, &g_place); }},
    NullOutput{"tolerance", [] { return kelvora_tolerance(k(), 100, "1", kC, nullptr); }},
    NullOutput{"tolerance", [] { return kelvora_signal_tolerance(k(), 100, "1", kC, nullptr); }}));
// clang-format on

TEST(CInterface, a_class_index_outside_the_classes_is_refused_and_the_name_left) {
    // K has 3 classes, with indexes 0 to 2. So -1 is just below them, 3 is the first past the end,
    // and 1000 is far out.
    for (const int32_t index : {-1, 3, 1000}) {
        const char* name = "untouched";
        EXPECT_EQ(kelvora_tolerance_class_name(k(), index, &name), KELVORA_INVALID_ARGUMENT);
        // A refusal must not even set the name to NULL, so a caller sees the pointer it put in.
        EXPECT_STREQ(name, "untouched");
        // An index below 0 gets the same sentence as one too high, for example "index -1 is not
        // below the 3 tolerance classes of K".
        EXPECT_EQ(kelvora_last_error(),
                  "index " + std::to_string(index) + " is not below the 3 tolerance classes of K");
    }
}

TEST(CInterface, a_count_of_no_sensor_leaves_the_count) {
    // A number that K's 3 classes could not give, and not 0, so a count that was reset would show
    // too.
    int32_t count = 42;
    EXPECT_EQ(kelvora_tolerance_class_count(nullptr, &count), KELVORA_INVALID_ARGUMENT);
    EXPECT_EQ(count, 42);
}

// Making a sensor: refusals leave the caller's handle as it was.
struct Making {
    // Names the case when it fails.
    const char* what;
    kelvora_status status;
    const char* message;
    // Gets the address of the test's handle and passes it to one of the two functions that make a
    // sensor.
    std::function<kelvora_status(kelvora_sensor**)> call;
};

void PrintTo(const Making& m, std::ostream* os) { *os << m.what; }

class MakingRefused : public testing::TestWithParam<Making> {};

TEST_P(MakingRefused, leaves_the_handle_and_says_why) {
    const Making& m = GetParam();
    // Any address that is not NULL will do, so that a handle set to NULL by a refusal is noticed.
    // It is no sensor: it is only compared, and must never be used or passed to
    // kelvora_sensor_free.
    kelvora_sensor* const before = reinterpret_cast<kelvora_sensor*>(&g_place);
    kelvora_sensor* handle = before;
    EXPECT_EQ(m.call(&handle), m.status);
    // The old pointer must still be there, so a caller who already held a sensor in this variable
    // would not lose it.
    EXPECT_EQ(handle, before);
    EXPECT_NE(std::string(kelvora_last_error()).find(m.message), std::string::npos)
        << kelvora_last_error();
}

// R0, A, B and C of a Pt100 in the order the call takes them. The arrays below each change one
// thing about it.
const double kCvd[] = {100, 3.9083e-3, -5.775e-7, -4.183e-12};
// Only the sign of R0 differs, and the refusal names R0.
const double kNegativeR0[] = {-100, 3.9083e-3, -5.775e-7, -4.183e-12};
// R0 is good and A is NaN, so the message must name the coefficient at fault and not simply the
// first.
const double kNaNA[] = {100, kNaN, -5.775e-7, -4.183e-12};
// The first four are good, so the refusal is about the number of coefficients alone.
const double kFive[] = {100, 3.9083e-3, -5.775e-7, -4.183e-12, 1};
// With A below 0 the resistance falls as it gets warmer: at 100 °C it is 100 × (1 − 0.39083 −
// 0.005775) = 60.34 Ω, less than the 100 Ω at 0 °C. Each number is finite and R0 is above 0, so it
// takes a look at the whole curve to refuse it.
const double kFalling[] = {100, -3.9083e-3, -5.775e-7, -4.183e-12};

// clang-format off
INSTANTIATE_TEST_SUITE_P(Calls, MakingRefused, testing::Values(
    Making{"an unknown name", KELVORA_UNKNOWN_TYPE, "'Q' is not a sensor type",
           [](kelvora_sensor** s) { return kelvora_sensor_find("Q", s); }},
    Making{"a name in other letters", KELVORA_UNKNOWN_TYPE, "'pt100' is not a sensor type",
           [](kelvora_sensor** s) { return kelvora_sensor_find("pt100", s); }},
    Making{"coefficients for an unknown name", KELVORA_UNKNOWN_TYPE, "'Q' is not a sensor type",
           [](kelvora_sensor** s) { return kelvora_sensor_create("Q", kCvd, 4, s); }},
    Making{"coefficients for a type without the form", KELVORA_CALIBRATION_REFUSED,
           "K takes no coefficients",
           [](kelvora_sensor** s) { return kelvora_sensor_create("K", kCvd, 4, s); }},
    Making{"five coefficients", KELVORA_CALIBRATION_REFUSED, "Pt100 takes 4 coefficients, not 5",
           [](kelvora_sensor** s) { return kelvora_sensor_create("Pt100", kFive, 5, s); }},
    Making{"an R0 below 0", KELVORA_CALIBRATION_REFUSED, "R0",
           [](kelvora_sensor** s) { return kelvora_sensor_create("Pt100", kNegativeR0, 4, s); }},
    Making{"a NaN for A", KELVORA_CALIBRATION_REFUSED, "A",
           [](kelvora_sensor** s) { return kelvora_sensor_create("Pt100", kNaNA, 4, s); }},
    Making{"a falling curve", KELVORA_CALIBRATION_REFUSED, "",
           [](kelvora_sensor** s) { return kelvora_sensor_create("Pt100", kFalling, 4, s); }},
    Making{"a count below 0", KELVORA_INVALID_ARGUMENT, "the count of coefficients is below 0",
           [](kelvora_sensor** s) { return kelvora_sensor_create("Pt100", kCvd, -1, s); }},
    Making{"no coefficients but a count", KELVORA_INVALID_ARGUMENT, "coefficients is NULL",
           [](kelvora_sensor** s) { return kelvora_sensor_create("Pt100", nullptr, 4, s); }},
    Making{"no name", KELVORA_INVALID_ARGUMENT, "name is NULL",
           [](kelvora_sensor** s) { return kelvora_sensor_create(nullptr, kCvd, 4, s); }}));
// clang-format on

}  // namespace
}  // namespace kelvora::c_interface
