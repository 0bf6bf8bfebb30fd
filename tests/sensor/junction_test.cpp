// SPDX-License-Identifier: MIT
// The reference junction in Options: what it takes off the readings a sensor takes, and the
// refusal of one by a sensor that has none.
#include <gtest/gtest.h>
#include <kelvora/kelvora.h>

#include <cmath>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "tests/sensor/sensors.h"

namespace kelvora {
namespace {

TEST(Junction, the_signal_range_is_the_inverse_s_readings_less_the_junction_s_signal) {
    const Sensor k = named("K");
    const Sensor b = named("B");
    const double k25 = k.signal(25);
    const double kMinus20 = k.signal(-20);
    const Limits kExactEnds{k.signal(-270), k.signal(1372)};
    const double b100 = b.signal(100);
    struct Case {
        const char* sensor;
        Options options;
        Limits expected;
    };
    const Case cases[] = {
        // The standard inverse polynomials' own readings, as the window's catalogue has them.
        {"K", {}, {-5.891, 54.886}},
        {"K", {.junction = 25}, {-5.891 - k25, 54.886 - k25}},
        {"K", {.junction = -20}, {-5.891 - kMinus20, 54.886 - kMinus20}},
        {"K", {.junction = 0}, {-5.891, 54.886}},
        // The exact inverse: E over the whole range.
        {"K", kExact, kExactEnds},
        {"K",
         {.junction = 25, .inverse = Inverse::Exact},
         {kExactEnds.low - k25, kExactEnds.high - k25}},
        {"K",
         {.junction = 77, .unit = Unit::Fahrenheit, .inverse = Inverse::Exact},
         {kExactEnds.low - k25, kExactEnds.high - k25}},
        {"K", {.junction = 298.15, .unit = Unit::Kelvin}, {-5.891 - k25, 54.886 - k25}},
        {"B", {}, {0.29, 13.82}},
        {"B", kExact, {0, b.signal(1820)}},
        {"B", {.junction = 100, .inverse = Inverse::Exact}, {-b100, b.signal(1820) - b100}},
        // A resistance thermometer's inverses both take R over the range and 5 mK beyond.
        {"Pt100", {}, kPt100Readings},
        {"Pt100", kExact, kPt100Readings},
        {"Cu50", {.unit = Unit::Fahrenheit}, kCu50Readings},
    };
    for (const Case& c : cases) {
        const Limits range = named(c.sensor).signalRange(c.options);
        EXPECT_NEAR(range.low, c.expected.low, 1e-12) << c.sensor;
        EXPECT_NEAR(range.high, c.expected.high, 1e-12) << c.sensor;
    }
    EXPECT_NEAR(named("Pt100").signalRange().low, 18.5178, 5e-5);
    EXPECT_NEAR(named("Pt100").signalRange().high, 390.4826, 5e-5);
    EXPECT_THROW(k.signalRange({.junction = 1400}), OutOfRange);
}

// Just inside its ends a reading converts, just outside it is refused; at its ends it converts,
// with a junction too (though the reading plus the junction's signal may round a step past the
// inverse's own end), but for the low end of type B's exact inverse.
TEST(Junction, the_signal_range_is_what_the_inverse_takes) {
    for (const Sensor& s : Sensor::all())
        for (Inverse inverse : {Inverse::Standard, Inverse::Exact}) {
            std::vector<Options> options{{.inverse = inverse}};
            if (s.hasJunction())
                for (double junction : {-20.0, 25.0, 60.0, 100.0, 300.0})
                    if (s.temperatureRange().contains(junction))
                        options.push_back({.junction = junction, .inverse = inverse});
            for (const Options& o : options) {
                const Limits range = s.signalRange(o);
                const std::string where = std::string(s.name()) + " from a junction at " +
                                          std::to_string(o.junction.value_or(0));
                EXPECT_NO_THROW(s.temperature(range.low + 1e-9, o)) << where;
                EXPECT_NO_THROW(s.temperature(range.high - 1e-9, o)) << where;
                EXPECT_THROW(s.temperature(range.low - 1e-6, o), OutOfRange) << where;
                EXPECT_THROW(s.temperature(range.high + 1e-6, o), OutOfRange) << where;
                EXPECT_NO_THROW(s.temperature(range.high, o)) << where;
                const std::optional<OutOfRange> low =
                    refusal<OutOfRange>([&] { s.temperature(range.low, o); });
                EXPECT_EQ(low.has_value(), s.name() == "B" && inverse == Inverse::Exact) << where;
                EXPECT_FALSE(low && low->lowEndTaken()) << where;
                // A span takes its ends as the scalar function does.
                const double ends[] = {range.low, range.high};
                double temperatures[2];
                s.temperature(ends, temperatures, o);
                EXPECT_EQ(std::isnan(temperatures[0]), low.has_value()) << where;
                EXPECT_FALSE(std::isnan(temperatures[1])) << where;
            }
        }
}

// The taken range is the signal range with both ends converting: at type B's exact low end,
// the taken end lies a rounding inwards, and the next reading outwards is refused.
TEST(Junction, the_taken_signal_range_converts_at_both_ends) {
    for (const Sensor& s : Sensor::all())
        for (Inverse inverse : {Inverse::Standard, Inverse::Exact})
            for (double junction : {0.0, 25.0, 100.0}) {
                if (!s.hasJunction() && junction != 0) continue;
                Options o{.inverse = inverse};
                if (s.hasJunction()) o.junction = junction;
                const Limits range = s.signalRange(o);
                const Limits taken = s.takenSignalRange(o);
                const std::string where =
                    std::string(s.name()) + " from a junction at " + std::to_string(junction);
                EXPECT_NO_THROW(s.temperature(taken.low, o)) << where;
                EXPECT_NO_THROW(s.temperature(taken.high, o)) << where;
                EXPECT_GE(taken.low, range.low) << where;
                EXPECT_LE(taken.high, range.high) << where;
                EXPECT_LE(taken.low - range.low, 1e-14) << where;
                EXPECT_LE(range.high - taken.high, 1e-14) << where;
                if (taken.low != range.low) {
                    EXPECT_THROW(s.temperature(std::nextafter(taken.low, range.low), o), OutOfRange)
                        << where;
                }
                if (taken.high != range.high) {
                    EXPECT_THROW(s.temperature(std::nextafter(taken.high, range.high), o),
                                 OutOfRange)
                        << where;
                }
            }
    const Sensor b = named("B");
    EXPECT_GT(b.takenSignalRange({.inverse = Inverse::Exact}).low, 0.0);
    EXPECT_EQ(b.takenSignalRange().low, b.signalRange().low);
    EXPECT_THROW(named("K").takenSignalRange({.junction = 1400}), OutOfRange);
}

// Even a junction at 0 °C, which would take nothing off: a junction given to a sensor that has
// none is a mistake in the call.
TEST(Junction, a_resistance_thermometer_refuses_one_in_every_function) {
    std::vector<Sensor> sensors = resistanceThermometers();
    sensors.push_back(Sensor::calibrated("Pt100", {100, 3.9083e-3, -5.775e-7, -4.183e-12}));
    const std::vector<double> values{0, 100};
    std::vector<double> out(values.size(), 7.0);
    for (const Sensor& s : sensors)
        for (double junction : {0.0, 25.0}) {
            const Options o{.junction = junction};
            const std::function<void()> calls[] = {
                [&] { s.signal(100, o); },
                [&] { s.temperature(s.signal(100), o); },
                [&] { s.sensitivity(100, o); },
                [&] { s.signalRange(o); },
                [&] { s.junctionSignal(o); },
                [&] { s.signal(values, out, o); },
                [&] { s.temperature(values, out, o); },
                [&] { s.signal(values, values, out); },
                [&] { s.temperature(values, values, out); },
            };
            for (const auto& call : calls)
                EXPECT_EQ(thrown<std::invalid_argument>(call),
                          std::string(s.name()) + " has no reference junction");
            EXPECT_EQ(out, std::vector<double>(values.size(), 7.0)) << "nothing written";
            EXPECT_EQ(s.junctionSignal({}), 0);
        }
}

}  // namespace
}  // namespace kelvora
