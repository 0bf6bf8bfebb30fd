// SPDX-License-Identifier: MIT
// The span functions with a reference junction per value, as a pasted column of readings
// logged with their terminals' temperatures converts.
#include <gtest/gtest.h>
#include <kelvora/kelvora.h>

#include <cmath>
#include <functional>
#include <stdexcept>
#include <vector>

#include "tests/sensor/sensors.h"

namespace kelvora {
namespace {

// Used in the tables both as a value and as a junction; either one must leave NaN in that element
// alone.
constexpr double nan = std::numeric_limits<double>::quiet_NaN();

// One call's worth of input. values[i] goes with junctions[i], so the two lists must be equally
// long: the span functions refuse them otherwise.
struct Case {
    const char* sensor;
    Options options;  // no junction: each value has its own
    std::vector<double> values;
    std::vector<double> junctions;
};

using Scalar = std::function<double(const Sensor&, double, const Options&)>;
using Span = std::function<void(const Sensor&, std::span<const double>, std::span<const double>,
                                std::span<double>, const Options&)>;

// Each element as the scalar function gives it with that element's junction, NaN where the
// scalar function refuses the value or the junction.
void agreesElementByElement(const Case& c, const Scalar& scalar, const Span& span) {
    const Sensor s = named(c.sensor);
    std::vector<double> out(c.values.size());
    // The span converts all the pairs in one call before any is compared, so an element that is
    // refused must not stop or disturb those after it.
    span(s, c.values, c.junctions, out, c.options);
    for (std::size_t i = 0; i < c.values.size(); ++i) {
        // A fresh copy for each element, because the shared options must stay without a junction:
        // the span functions refuse one there.
        Options one = c.options;
        one.junction = c.junctions[i];
        // This first call only finds out whether the pair is refused; its result is dropped, and
        // the scalar function runs again below for the value.
        const std::optional<OutOfRange> refused =
            refusal<OutOfRange>([&] { scalar(s, c.values[i], one); });
        // NaN compares unequal to everything, itself included, so refused elements need a test of
        // their own. The others must equal the scalar result exactly, with no margin.
        if (refused)
            EXPECT_TRUE(std::isnan(out[i]))
                << c.sensor << " at " << c.values[i] << " from " << c.junctions[i] << ": " << out[i]
                << ", where the scalar function says " << refused->what();
        else
            EXPECT_EQ(out[i], scalar(s, c.values[i], one))
                << c.sensor << " at " << c.values[i] << " from " << c.junctions[i];
    }
}

TEST(JunctionPerValue, each_signal_is_the_scalar_one_with_its_own_junction) {
    constexpr Unit F = Unit::Fahrenheit;
    // Good and bad pairs are mixed within a row, and the scalar function settles which is which.
    // Some sit right at an end: 2501.6 °F is 1372 °C and −454 °F is −270 °C, the ends of type K,
    // while 2502 °F is just past. A junction of 673.16 K is 0.01 K above type T's 400 °C.
    const Case cases[] = {
        {"K",
         {},
         {-300, -270, 0, 100, 1372, 1400, nan, 500, 500, 500, 500},
         {25, 25, -20, 0, 60, 25, 25, 2000, -300, nan, 1372}},
        {"B", {}, {900, 900, 100, 1820, -1}, {-5, 0, 50, 1820, 25}},  // B starts at 0 °C
        {"K", {.unit = F}, {212, 2501.6, 2502, -454, 212}, {77, -454, 77, 2501.6, 2600}},
        {"T", {.unit = Unit::Kelvin}, {373.15, 3.15, 673.15, 373.15}, {298.15, 273.15, 673.16, 2}},
    };
    for (const Case& c : cases)
        agreesElementByElement(
            c, [](const Sensor& s, double t, const Options& o) { return s.signal(t, o); },
            [](const Sensor& s, auto t, auto junctions, auto out, const Options& o) {
                // The junctions stand between the values and the output, so swapping the two spans
                // would go wrong in both.
                s.signal(t, junctions, out, o);
            });
}

TEST(JunctionPerValue, each_temperature_is_the_scalar_one_with_its_own_junction) {
    constexpr Unit F = Unit::Fahrenheit;
    // Whether a reading converts depends on the sum with its junction's signal. In type K 25 °C
    // adds about 1 mV: 3.096 becomes 4.096, which is 100 °C, while 54.886, the top reading from 0
    // °C, goes over the end. In the Fahrenheit row 77 and 32 are 25 and 0 °C, so its first two
    // readings mean the same temperature.
    const Case cases[] = {
        {"K",
         {},
         {4.096, 55, 3.096, -6, 4, 4, nan, 54.886, -5.891},
         {0, 0, 25, -20, 2000, nan, 25, 25, -20}},
        {"K", kExact, {3.096, 54.0, -6.4, 60, 4, -6.46}, {25, 25, 60, 25, -300, 0}},
        // At or below 0 mV from a 0 °C junction B's exact inverse has two temperatures: −0.5 mV
        // from a junction at 100 °C is that, −0.01 mV is not.
        {"B", kExact, {-0.5, -0.01, 1.0, 0.5, 0}, {100, 100, 50, -1, 0}},
        {"B", {}, {0.3, 0.3, 13.8}, {0, 100, 25}},
        {"K", {.unit = F, .inverse = Inverse::Exact}, {3.096, 4.096, 3.096}, {77, 32, 3000}},
        {"S", {.unit = Unit::Kelvin}, {1.0, 18.0, 1.0}, {298.15, 500, 100}},
    };
    for (const Case& c : cases)
        agreesElementByElement(
            c, [](const Sensor& s, double e, const Options& o) { return s.temperature(e, o); },
            [](const Sensor& s, auto e, auto junctions, auto out, const Options& o) {
                s.temperature(e, junctions, out, o);
            });
}

// Refused before anything converts: nothing is written.
TEST(JunctionPerValue, refuses_unequal_lengths_a_junction_given_twice_and_a_sensor_without_one) {
    const Sensor k = named("K");
    const Sensor pt = named("Pt100");
    const std::vector<double> three{100, 200, 300};
    const std::vector<double> two{25, 25};
    // 7.0 is a marker: if it is still there after the calls, no element was written.
    std::vector<double> out(3, 7.0);
    std::vector<double> shortOut(2, 7.0);
    struct Refused {
        const char* why;
        std::function<void()> call;
    };
    // Each call has one thing wrong and the rest in order, so that its refusal has a single cause.
    // The junction of 0 °C is there because its presence counts, not its value: a check for a
    // non-zero junction would let it through.
    const Refused cases[] = {
        {"fewer junctions than values", [&] { k.signal(three, two, out); }},
        {"fewer junctions than readings", [&] { k.temperature(three, two, out); }},
        {"a shorter output", [&] { k.signal(three, three, shortOut); }},
        {"a shorter output for readings", [&] { k.temperature(three, three, shortOut); }},
        {"more junctions than values", [&] { k.signal(two, three, shortOut); }},
        {"a junction in the options too", [&] { k.signal(three, three, out, {.junction = 25}); }},
        {"a junction at 0 °C in the options too",
         [&] { k.temperature(three, three, out, {.junction = 0, .inverse = Inverse::Exact}); }},
        {"a resistance thermometer's values", [&] { pt.signal(three, three, out); }},
        {"a resistance thermometer's readings", [&] { pt.temperature(three, three, out); }},
    };
    for (const Refused& c : cases) EXPECT_THROW(c.call(), std::invalid_argument) << c.why;
    // The calls share these two vectors, so one look at the end covers them all.
    EXPECT_EQ(out, std::vector<double>(3, 7.0));
    EXPECT_EQ(shortOut, std::vector<double>(2, 7.0));
}

}  // namespace
}  // namespace kelvora
