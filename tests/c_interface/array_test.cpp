// SPDX-License-Identifier: MIT
// The C interface over arrays, and its loop-check sheet: what the C++ spans and sheet give, bit
// for bit, with NaN where a value is out of range, and the caller's arrays untouched when the
// call is refused.
#include <gtest/gtest.h>
#include <kelvora/kelvora.h>
#include <kelvora/kelvora_c.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "tests/c_interface/c_sensor.h"

namespace kelvora::c_interface {
namespace {

// Sets the C array calls beside their C++ counterparts: each conversion test runs both on the same
// input and compares them through sameBits, which lets NaN match NaN. The outputs handed to the C
// side mostly start as kUntouched, so a place that was skipped, or written by a refused call,
// shows up. ArrayRefusal and SheetRefusal are tables of bad calls, each run by one parameterised
// test that checks the status, then the message, then the outputs. The loop-check tests go through
// expectRows, which matches the C rows with the optional source of the C++ rows.
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr int32_t kF = KELVORA_FAHRENHEIT;
constexpr int32_t kExact = KELVORA_INVERSE_EXACT;

// The C functions count in int32_t, so the cast narrows; the vectors here hold a handful of values
// and lose nothing by it.
int32_t sizeOf(const std::vector<double>& v) { return static_cast<int32_t>(v.size()); }

// ASSERT_EQ leaves only this helper, not the test that called it. That is enough to keep the loop
// from reading past the shorter vector.
void expectSameBits(const std::vector<double>& actual, const std::vector<double>& expected) {
    ASSERT_EQ(actual.size(), expected.size());
    for (std::size_t i = 0; i < actual.size(); ++i)
        EXPECT_TRUE(sameBits(actual[i], expected[i]))
            << "at " << i << ": " << actual[i] << " for " << expected[i];
}

TEST(CInterfaceArrays, convert_with_one_junction_as_the_cpp_spans_with_nan_out_of_range) {
    const Sensor cpp = *Sensor::find("K");
    // K ends at 1372 °C, and 1372 × 1.8 + 32 = 2501.6, so the last value sits right on the high
    // end and must still convert. 2600 lies above it, and -460 lies below the low end of −270 °C,
    // which is −454 °F.
    const std::vector<double> t{32, 212, 2600, kNaN, -460, 2501.6};  // °F
    const double junction = 77;
    // The same junction and unit that the C calls get as separate arguments. kelvora_signals has
    // no inverse parameter, so Exact has its C twin only in the call that converts back.
    const Options options{.junction = 77, .unit = Unit::Fahrenheit, .inverse = Inverse::Exact};
    std::vector<double> signals(t.size(), kUntouched), expected(t.size());
    // The call is KELVORA_OK although three of its six temperatures cannot be converted: a bad
    // value costs its own place, not the whole array.
    ASSERT_EQ(kelvora_signals(k(), t.data(), sizeOf(t), &junction, kF, signals.data()), KELVORA_OK);
    cpp.signal(t, expected, options);
    expectSameBits(signals, expected);
    // Equal bits alone would also pass if both sides gave the same number for 2600 °F, so this
    // pins the NaN itself.
    EXPECT_TRUE(std::isnan(signals[2]));

    std::vector<double> back(t.size(), kUntouched);
    // The signals go back in with their NaNs, so this also shows that NaN readings do not refuse
    // the call.
    ASSERT_EQ(kelvora_temperatures(k(), signals.data(), sizeOf(signals), &junction, kF, kExact,
                                   back.data()),
              KELVORA_OK);
    // Starts from the C signals and not from t, so both inverses see the same input and can be
    // compared bit for bit, without a tolerance for rounding.
    cpp.temperature(signals, expected, options);
    expectSameBits(back, expected);
}

TEST(CInterfaceArrays, convert_with_a_junction_per_value_as_the_cpp_spans) {
    const Sensor cpp = *Sensor::find("K");
    const std::vector<double> t{100, 200, 300, 400};
    // One junction for each temperature at the same index. The 5000 and the NaN spoil only their
    // own places, whereas a single junction out of range, as in the table further down, refuses
    // the whole call.
    const std::vector<double> junctions{0, 25, 5000, kNaN};
    // No junction here, since the spans pass them per value, and no inverse either. The default
    // inverse must therefore be the one KELVORA_INVERSE_STANDARD selects, or the way back would
    // not match.
    const Options options{.unit = Unit::Celsius};
    std::vector<double> signals(t.size(), kUntouched), expected(t.size());
    ASSERT_EQ(kelvora_signals_per_junction(k(), t.data(), junctions.data(), sizeOf(t),
                                           KELVORA_CELSIUS, signals.data()),
              KELVORA_OK);
    cpp.signal(t, junctions, expected, options);
    expectSameBits(signals, expected);
    // 300 and 400 °C are within K's range, so these two NaNs can only come from the junctions.
    EXPECT_TRUE(std::isnan(signals[2]) && std::isnan(signals[3]));

    // With the junction at 0 °C, 4.096 mV is 100 °C. The last reading of 100 mV is beyond K's
    // range whatever its junction, and its junction is NaN as well.
    const std::vector<double> readings{4.096, 8.138, 12.209, 100};
    std::vector<double> back(readings.size(), kUntouched);
    ASSERT_EQ(
        kelvora_temperatures_per_junction(k(), readings.data(), junctions.data(), sizeOf(readings),
                                          KELVORA_CELSIUS, KELVORA_INVERSE_STANDARD, back.data()),
        KELVORA_OK);
    cpp.temperature(readings, junctions, expected, options);
    expectSameBits(back, expected);
}

TEST(CInterfaceArrays, convert_in_place_and_take_no_arrays_for_no_values) {
    std::vector<double> values{0, 100, 850};
    // Input and output are the same array, so each value must be read before its place is written.
    // The junction is NULL because a Pt100 has none.
    ASSERT_EQ(kelvora_signals(pt100(), values.data(), sizeOf(values), nullptr, KELVORA_CELSIUS,
                              values.data()),
              KELVORA_OK);
    // 100 × (1 + 3.9083e-3 × 100 − 5.775e-7 × 100²) = 100 × 1.385055 = 138.5055 Ω.
    EXPECT_NEAR(values[1], 138.5055, 1e-4);
    // By now values holds resistances, and the same array takes the temperatures back.
    ASSERT_EQ(kelvora_temperatures(pt100(), values.data(), sizeOf(values), nullptr, KELVORA_CELSIUS,
                                   kExact, values.data()),
              KELVORA_OK);
    // 850 °C has gone to ohms and back; the exact inverse has to return it to within 1e-9.
    EXPECT_NEAR(values[2], 850, 1e-9);
    // With a count of 0 the NULL arrays are accepted. The same NULL with a count of 3 is refused
    // in the table below.
    EXPECT_EQ(kelvora_signals(pt100(), nullptr, 0, nullptr, KELVORA_CELSIUS, nullptr), KELVORA_OK);
    EXPECT_EQ(kelvora_temperatures_per_junction(k(), nullptr, nullptr, 0, KELVORA_CELSIUS, kExact,
                                                nullptr),
              KELVORA_OK);
}

// One bad call and what it must answer, where message is a part of the error text. The call is a
// plain function pointer, so its lambda can capture nothing and reaches the junctions below as
// namespace constants.
struct ArrayRefusal {
    const char* what;
    kelvora_status status;
    const char* message;
    kelvora_status (*call)(const double* in, double* out);
};

// GoogleTest finds this by the argument's type and names a failing case with it, where it would
// otherwise print the bytes of the struct.
void PrintTo(const ArrayRefusal& r, std::ostream* os) { *os << r.what; }

class ArraysRefused : public testing::TestWithParam<ArrayRefusal> {};

TEST_P(ArraysRefused, leave_every_place_of_the_output_as_it_was) {
    // The temperatures are ordinary ones for both K and Pt100, so a refusal comes from the
    // argument the case gets wrong. Some cases pass the same array as the junctions too.
    const double in[3] = {0, 100, 200};
    double out[3] = {kUntouched, kUntouched, kUntouched};
    EXPECT_EQ(GetParam().call(in, out), GetParam().status);
    // Looks for a part of the text, so that a case states only the words that matter to it.
    EXPECT_NE(std::string(kelvora_last_error()).find(GetParam().message), std::string::npos)
        << kelvora_last_error();
    // Plain equality is enough, since kUntouched is stored and never computed, and a NaN written
    // here would fail it as well.
    for (double v : out) EXPECT_EQ(v, kUntouched);
}

// Objects with names, because the C functions take a single junction by pointer, with NULL for
// none.
const double kJunction = 25;
const double kFarJunction = 2000;

// clang-format off
INSTANTIATE_TEST_SUITE_P(Calls, ArraysRefused, testing::Values(
    ArrayRefusal{"one junction beyond the range", KELVORA_OUT_OF_RANGE, "the reference junction 2000",
        [](const double* in, double* out) {
            // One junction serves all three values, so 2000 °C, above K's 1372, leaves nothing to
            // convert and is an error rather than three NaNs.
            return kelvora_signals(k(), in, 3, &kFarJunction, KELVORA_CELSIUS, out); }},
    ArrayRefusal{"one junction for a resistance thermometer", KELVORA_NO_JUNCTION,
        "Pt100 has no reference junction",
        [](const double* in, double* out) {
            // 25 °C would do for a thermocouple; it is the sensor that makes the junction wrong
            // here.
            return kelvora_temperatures(pt100(), in, 3, &kJunction, KELVORA_CELSIUS, 0,
                                        out); }},
    ArrayRefusal{"junctions per value for a resistance thermometer", KELVORA_NO_JUNCTION,
        "Pt100 has no reference junction",
        [](const double* in, double* out) {
            return kelvora_signals_per_junction(pt100(), in, in, 3, KELVORA_CELSIUS, out); }},
    ArrayRefusal{"junctions per value with an unknown inverse", KELVORA_INVALID_ARGUMENT,
        "inverse 9",
        [](const double* in, double* out) {
            // The unit is a known one and none of the pointers is NULL, so the 9 is left as the
            // cause.
            return kelvora_temperatures_per_junction(k(), in, in, 3, KELVORA_CELSIUS, 9,
                                                     out); }},
    ArrayRefusal{"no junctions per value", KELVORA_INVALID_ARGUMENT, "junctions is NULL",
        [](const double* in, double* out) {
            // NULL means "no junction" where a single one is passed, but not here, where a
            // junction is due for each value.
            return kelvora_temperatures_per_junction(k(), in, nullptr, 3, KELVORA_CELSIUS,
                                                     0, out); }},
    ArrayRefusal{"a count below 0", KELVORA_INVALID_ARGUMENT, "the count of t is below 0",
        [](const double* in, double* out) {
            // The count is signed, so a caller can pass one below 0. It is refused by name before
            // it can serve as a length.
            return kelvora_signals(k(), in, -3, nullptr, KELVORA_CELSIUS, out); }},
    ArrayRefusal{"no values", KELVORA_INVALID_ARGUMENT, "signals is NULL",
        [](const double*, double* out) {
            // The array from the test is left unnamed and unused; NULL takes its place with a
            // count of 3.
            return kelvora_temperatures(k(), nullptr, 3, nullptr, KELVORA_CELSIUS, 0,
                                        out); }},
    ArrayRefusal{"no sensor", KELVORA_INVALID_ARGUMENT, "sensor is NULL",
        [](const double* in, double* out) {
            return kelvora_signals_per_junction(nullptr, in, in, 3, KELVORA_CELSIUS, out); }},
    ArrayRefusal{"an unknown unit", KELVORA_INVALID_ARGUMENT, "unit 5",
        [](const double* in, double* out) {
            return kelvora_signals(k(), in, 3, nullptr, 5, out); }}));
// clang-format on

TEST(CInterfaceArrays, refuse_no_output_for_values) {
    const double in[1] = {0};
    // The table cannot hold this case, because its test always passes an output array. The message
    // is compared whole here.
    EXPECT_EQ(kelvora_signals(k(), in, 1, nullptr, KELVORA_CELSIUS, nullptr),
              KELVORA_INVALID_ARGUMENT);
    EXPECT_STREQ(kelvora_last_error(), "out is NULL");
}

// The C rows of a request, with the C++ sheet's.
void expectRows(const std::vector<kelvora_loop_check_row>& rows,
                const std::vector<LoopCheckRow>& sheet) {
    // Must hold before the loop, which indexes both vectors by the size of the first.
    ASSERT_EQ(rows.size(), sheet.size());
    for (std::size_t i = 0; i < rows.size(); ++i) {
        // Plain equality fails on NaN, so these fields must be numbers on both sides. Only the
        // source may be NaN.
        EXPECT_EQ(rows[i].percent, sheet[i].percent);
        EXPECT_EQ(rows[i].temperature, sheet[i].temperature);
        EXPECT_EQ(rows[i].signal, sheet[i].signal);
        // A C row has no way to leave a field out, so a source the C++ row lacks must arrive as
        // NaN.
        EXPECT_TRUE(sameBits(rows[i].source, sheet[i].source.value_or(kNaN)));
        EXPECT_EQ(rows[i].output, sheet[i].output);
    }
}

TEST(CInterfaceLoopCheck, a_thermocouples_rows_are_the_cpp_sheets_with_the_source) {
    const std::vector<double> points{0, 25, 50, 75, 100};
    const double junction = 25;
    std::vector<kelvora_loop_check_row> rows(points.size());
    // The capacity equals the number of points, the least that is accepted.
    ASSERT_EQ(kelvora_loop_check(k(), 0, 500, 4, 20, points.data(), sizeOf(points), &junction,
                                 KELVORA_CELSIUS, rows.data(), sizeOf(points)),
              KELVORA_OK)
        << kelvora_last_error();
    // This request names neither points nor output ends. The rows match only if its defaults are
    // the 0, 25, 50, 75 and 100 % and the 4 to 20 passed above.
    expectRows(rows, loopCheck(*Sensor::find("K"), {.low = 0, .high = 500, .junction = 25}));
    // Row 2 is 50 % of 0 to 500 °C, so 250 °C. K gives 10.153 mV there, less 1.000 mV for the
    // junction at 25 °C, which leaves 9.153.
    EXPECT_NEAR(rows[2].source, 9.153, 5e-4);
}

TEST(CInterfaceLoopCheck, a_resistance_thermometers_rows_have_no_source_and_more_room_is_left) {
    const std::vector<double> points{0, 10, 90, 100};
    const kelvora_loop_check_row spare{kUntouched, kUntouched, kUntouched, kUntouched, kUntouched};
    // One row more than there are points, and the call is told of it, so the last row shows
    // whether it writes by points or by capacity.
    std::vector<kelvora_loop_check_row> rows(points.size() + 1, spare);
    ASSERT_EQ(kelvora_loop_check(pt100(), 32, 392, 1, 5, points.data(), sizeOf(points), nullptr, kF,
                                 rows.data(), sizeOf(points) + 1),
              KELVORA_OK);
    EXPECT_EQ(rows.back().percent, kUntouched);
    // The spare row has to go first, or the size check in expectRows would fail.
    rows.pop_back();
    expectRows(rows, loopCheck(*Sensor::find("Pt100"), {.low = 32,
                                                        .high = 392,
                                                        .outputLow = 1,
                                                        .outputHigh = 5,
                                                        .points = points,
                                                        .junction = std::nullopt,
                                                        .unit = Unit::Fahrenheit}));
    // expectRows would also accept equal numbers on both sides, so the missing source is checked
    // by itself.
    EXPECT_TRUE(std::isnan(rows[1].source));
}

// A whole request for K with one thing wrong. The capacity is what the call is told, not how many
// rows the test really has.
struct SheetRefusal {
    const char* what;
    kelvora_status status;
    const char* message;
    double low, high, outputLow, outputHigh;
    std::vector<double> points;
    int32_t capacity;
};

void PrintTo(const SheetRefusal& r, std::ostream* os) { *os << r.what; }

class SheetsRefused : public testing::TestWithParam<SheetRefusal> {};

TEST_P(SheetsRefused, leave_every_row_as_it_was) {
    const SheetRefusal& r = GetParam();
    const kelvora_loop_check_row before{kUntouched, kUntouched, kUntouched, kUntouched, kUntouched};
    // Eight rows are there whatever capacity a case states. If the case with 5 points and a
    // capacity of 4 did write a fifth row, it would land inside this vector and be seen.
    std::vector<kelvora_loop_check_row> rows(8, before);
    EXPECT_EQ(
        kelvora_loop_check(k(), r.low, r.high, r.outputLow, r.outputHigh, r.points.data(),
                           sizeOf(r.points), nullptr, KELVORA_CELSIUS, rows.data(), r.capacity),
        r.status);
    EXPECT_NE(std::string(kelvora_last_error()).find(r.message), std::string::npos)
        << kelvora_last_error();
    // A C struct has no equality of its own, so the fields are compared one by one.
    for (const kelvora_loop_check_row& row : rows)
        EXPECT_TRUE(row.percent == kUntouched && row.temperature == kUntouched &&
                    row.signal == kUntouched && row.source == kUntouched &&
                    row.output == kUntouched);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Requests, SheetsRefused, testing::Values(
    SheetRefusal{"a range beyond the sensor", KELVORA_OUT_OF_RANGE, "1400 °C is outside K's",
                 0, 1400, 4, 20, {0, 50, 100}, 8},
    SheetRefusal{"an upside-down range", KELVORA_LOOP_CHECK_REFUSED, "must be below its high end",
                 500, 0, 4, 20, {0, 50, 100}, 8},
    SheetRefusal{"a stray point", KELVORA_LOOP_CHECK_REFUSED, "110 % lies outside 0…100 %",
                 0, 500, 4, 20, {0, 50, 110}, 8},
    SheetRefusal{"a NaN point", KELVORA_LOOP_CHECK_REFUSED, "lies outside 0…100 %",
                 0, 500, 4, 20, {0, kNaN}, 8},
    SheetRefusal{"equal output ends", KELVORA_LOOP_CHECK_REFUSED, "two different numbers",
                 0, 500, 4, 4, {0, 50, 100}, 8},
    SheetRefusal{"a NaN output end", KELVORA_INVALID_ARGUMENT, "output_high is not a finite number",
                 0, 500, 4, kNaN, {0, 50, 100}, 8},
    SheetRefusal{"an infinite range end", KELVORA_INVALID_ARGUMENT, "low is not a finite number",
                 -INFINITY, 500, 4, 20, {0, 50, 100}, 8},
    SheetRefusal{"fewer rows than points", KELVORA_BUFFER_TOO_SMALL,
                 "the 5 points need as many rows, not 4",
                 0, 500, 4, 20, {0, 25, 50, 75, 100}, 4}));
// clang-format on

TEST(CInterfaceLoopCheck, refuses_no_rows_for_points_and_no_points_for_a_count) {
    const double points[2] = {0, 100};
    EXPECT_EQ(
        kelvora_loop_check(k(), 0, 500, 4, 20, points, 2, nullptr, KELVORA_CELSIUS, nullptr, 2),
        KELVORA_INVALID_ARGUMENT);
    EXPECT_STREQ(kelvora_last_error(), "rows is NULL");
    // Left without values, since the refused call must not write them and nothing reads them.
    kelvora_loop_check_row rows[2];
    EXPECT_EQ(kelvora_loop_check(k(), 0, 500, 4, 20, nullptr, 2, nullptr, KELVORA_CELSIUS, rows, 2),
              KELVORA_INVALID_ARGUMENT);
    EXPECT_STREQ(kelvora_last_error(), "points is NULL");
    // Without points both arrays may be NULL and the capacity 0.
    EXPECT_EQ(
        kelvora_loop_check(k(), 0, 500, 4, 20, nullptr, 0, nullptr, KELVORA_CELSIUS, nullptr, 0),
        KELVORA_OK);
}

}  // namespace
}  // namespace kelvora::c_interface
