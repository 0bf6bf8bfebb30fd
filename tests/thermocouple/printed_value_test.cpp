// SPDX-License-Identifier: MIT
// The panels print each value through Horner's form of its set and the registers' sum of pow
// terms only near a printed step. A random sample cannot show that the two print alike, as
// they part only within a few nanovolts of a step: these tests go to every step of every set
// and compare the doubles on either side of it.
#include "thermocouple/printed_value.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "common/fixed_format.h"
#include "tests/support/bisection.h"
#include "thermocouple/horner.h"
#include "thermocouple/thermocouple_conversion.h"
#include "ui/memory/memory_controls.h"

namespace kelvora::thermocouple {
namespace {

enum class Direction { Forward, Inverse };

struct Route {
    const ThermocoupleType* type;
    Direction direction;
};

std::string nameOf(const testing::TestParamInfo<Route>& info) {
    return std::string(info.param.type->letter) +
           (info.param.direction == Direction::Forward ? "_emf" : "_temperature");
}

std::string shortest(double value) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.17g", value);
    return buffer;
}

// What the panel's steps print for v, by the quick path and from the registers' sum.
struct Printed {
    std::string quick;
    std::string reference;
    double sum = NAN;  // the registers' sum itself
};

Printed printed(const Route& route, double v) {
    ThermocoupleEngine engine;
    ui::RecordingMessageBox messages;
    Printed result;
    if (route.direction == Direction::Forward) {
        emfTextOfTemperature(engine, route.type, v, messages,
                             [&](std::string text) { result.quick = std::move(text); });
        emfOfTemperature(engine, route.type, v, messages, [&](double e) { result.sum = e; });
        result.reference = formatSignal(result.sum);
    } else {
        temperatureTextOfEmf(engine, route.type, v, messages,
                             [&](std::string text) { result.quick = std::move(text); });
        temperatureOfEmf(engine, route.type, v, messages, [&](double t) { result.sum = t; });
        result.reference = formatTemperature(result.sum);
    }
    EXPECT_TRUE(messages.shown().empty()) << shortest(v) << " lies inside the row's limits";
    return result;
}

std::span<const CoefficientSet> setsOf(const Route& route) {
    return route.direction == Direction::Forward ? route.type->coefficients->forward
                                                 : route.type->coefficients->inverse;
}

int decimalsOf(const Route& route) {
    return route.direction == Direction::Forward ? kSignalDecimals : kTemperatureDecimals;
}

double quickValue(const Route& route, const CoefficientSet& set, double v) {
    return route.direction == Direction::Forward
               ? emfOfSet(set, route.type->coefficients->writesExponential, v)
               : horner(set.coefficients, v);
}

using test::lastBefore;

// One printed step crossed by the set's Horner form between `a` and `b`: the doubles beside
// the crossing of the quick form and beside the crossing of the registers' sum, where the
// text changes, both paths printing each.
void compareAtStep(const Route& route, const CoefficientSet& set, double a, double b, double step) {
    const bool rising = quickValue(route, set, a) < step;
    const double quickCrossing =
        lastBefore(a, b, [&](double v) { return (quickValue(route, set, v) >= step) == rising; });
    std::vector<double> values{quickCrossing, std::nextafter(quickCrossing, b)};

    // The sum's own crossing: widen a bracket around the quick one until its texts differ.
    const std::string before = printed(route, a).reference;
    const auto after = [&](double v) { return printed(route, v).reference != before; };
    const double width = std::fabs(b - a);
    for (double reach = 1e-12 * std::max(1.0, std::fabs(quickCrossing)); reach < width;
         reach *= 16) {
        const double low = std::max(std::min(a, b), quickCrossing - reach);
        const double high = std::min(std::max(a, b), quickCrossing + reach);
        const double from = a < b ? low : high;  // on a's side
        const double to = a < b ? high : low;
        if (after(from) || !after(to)) continue;
        const double sumCrossing = lastBefore(from, to, after);
        values.push_back(sumCrossing);
        values.push_back(std::nextafter(sumCrossing, to));
        break;
    }
    ASSERT_EQ(values.size(), 4u) << "no crossing of the sum found near " << shortest(quickCrossing);
    for (const double v : values) {
        const Printed p = printed(route, v);
        ASSERT_EQ(p.quick, p.reference) << route.type->letter << " at " << shortest(v);
    }
}

class PrintedValueTest : public testing::TestWithParam<Route> {};

// Every step of each set's range, found on a grid of its Horner form and narrowed by halving.
// A grid interval holds the steps its ends' values span; the functions are monotonic within
// one (type B's minimum near 21 °C lies between two steps).
TEST_P(PrintedValueTest, prints_alike_on_both_sides_of_every_printed_step) {
    const Route route = GetParam();
    const Limits limits =
        route.direction == Direction::Forward ? route.type->temperature : route.type->emf;
    const double unit = std::pow(10.0, -decimalsOf(route));
    constexpr int kGrid = 200'000;
    std::size_t steps = 0;
    double spanned = 0;  // in units of the last decimal printed
    for (const CoefficientSet& set : setsOf(route)) {
        const double low = std::max(double(set.range.low), limits.low);
        const double high = std::min(double(set.range.high), limits.high);
        spanned += std::fabs(quickValue(route, set, high) - quickValue(route, set, low)) / unit;
        for (int i = 0; i < kGrid; ++i) {
            // Kept off the set's ends, where the loader may pick the neighbouring set.
            const double a = low + (high - low) * (i + 1e-6) / kGrid;
            const double b = low + (high - low) * (i + 1 - 1e-6) / kGrid;
            const double ya = quickValue(route, set, a) / unit;
            const double yb = quickValue(route, set, b) / unit;
            for (double k = std::floor(std::min(ya, yb) + 0.5); k + 0.5 < std::max(ya, yb); ++k) {
                if (k + 0.5 <= std::min(ya, yb)) continue;
                compareAtStep(route, set, a, b, (k + 0.5) * unit);
                if (testing::Test::HasFatalFailure()) return;
                ++steps;
            }
        }
    }
    EXPECT_GE(double(steps), spanned - 2 * double(setsOf(route).size()));
}

// Random values over the limits, at as many decimals as a field takes or a double has.
TEST_P(PrintedValueTest, prints_alike_for_random_values) {
    const Route route = GetParam();
    const Limits limits =
        route.direction == Direction::Forward ? route.type->temperature : route.type->emf;
    std::mt19937_64 random(20261225);
    std::uniform_real_distribution<double> value(limits.low, limits.high);
    for (int i = 0; i < 50'000; ++i) {
        const double v = value(random);
        if (isIgnoredReading(*route.type, v)) continue;
        const Printed p = printed(route, v);
        ASSERT_EQ(p.quick, p.reference) << route.type->letter << " at " << shortest(v);
    }
}

std::vector<Route> everyRoute() {
    std::vector<Route> routes;
    for (const ThermocoupleType& type : kThermocoupleTypes)
        for (const Direction direction : {Direction::Forward, Direction::Inverse})
            routes.push_back({&type, direction});
    return routes;
}

INSTANTIATE_TEST_SUITE_P(EveryTypeAndDirection, PrintedValueTest, testing::ValuesIn(everyRoute()),
                         nameOf);

// The value the brief of this change was found at: Horner gives −6.25749999999885 mV, the
// sum −6.25750000002336, which prints −6.258.
TEST(PrintedValue, takes_the_sum_where_horner_lies_on_the_other_side_of_a_step) {
    const Printed p = printed({findThermocoupleType("T"), Direction::Forward}, -269.99500755739882);
    EXPECT_EQ(p.reference, "-6.258");
    EXPECT_EQ(p.quick, "-6.258");
}

}  // namespace
}  // namespace kelvora::thermocouple
