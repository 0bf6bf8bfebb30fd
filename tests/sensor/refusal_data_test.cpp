// SPDX-License-Identifier: MIT
// What a refusal carries for callers that word it themselves: which quantity, the value as
// given, and the range in the value's own unit, a reading's with its junction's signal off.
#include <gtest/gtest.h>
#include <kelvora/kelvora.h>

#include <functional>

#include "tests/sensor/sensors.h"

namespace kelvora {
namespace {

using Quantity = OutOfRange::Quantity;

TEST(Refusal, carries_the_quantity_the_value_as_given_and_the_range_in_the_value_s_unit) {
    const Sensor k = named("K");
    const Sensor b = named("B");
    const Sensor pt = named("Pt100");
    // Signals of the junctions used below. A reading is measured with its junction's signal
    // already off, so the expected range of readings moves down by the same amount.
    const double kJunction25 = k.signal(25);
    const double bJunction100 = b.signal(100);
    // The exact inverse spans the forward function over the whole temperature range. The standard
    // inverse has narrower ends of its own, −5.891 and 54.886 mV for type K, so the two kinds of
    // row expect different ranges.
    const Limits kExactEnds{k.signal(-270), k.signal(1372)};
    constexpr Unit C = Unit::Celsius;
    constexpr Unit F = Unit::Fahrenheit;
    // The defaults describe a Celsius call whose range includes its low end, so a row spells out
    // the last two members where it differs.
    struct Case {
        const char* call;
        // The call is stored and run later by the loop. The lambdas capture the sensors by
        // reference, so the sensors must outlive the table.
        std::function<void()> refused;
        Quantity quantity;
        double value;
        Limits range;
        Unit unit = Unit::Celsius;
        bool lowEndTaken = true;
    };
    // Temperature ranges are expected in the caller's unit: 1372 °C becomes 1372 × 1.8 + 32 =
    // 2501.6 °F. For a tolerance class the range is the class's, so K at 1100 °C is refused
    // against −40…1000 and not −270…1372. For 55 mV with a 25 °C junction the ends drop by about
    // 1.000 mV, to roughly −6.891…53.886 mV.
    const Case cases[] = {
        {"K at 1373 °C", [&] { k.signal(1373); }, Quantity::Temperature, 1373, {-270, 1372}},
        {"K at 2600 °F",
         [&] { k.signal(2600, {.unit = F}); },
         Quantity::Temperature,
         2600,
         {-454, 2501.6},
         F},
        {"Cu50 at −60 °F",
         [] { named("Cu50").signal(-60, {.unit = F}); },
         Quantity::Temperature,
         -60,
         {-58, 302},
         F},
        {"Pt100 at 1123.16 K",
         [&] { pt.signal(1123.16, {.unit = Unit::Kelvin}); },
         Quantity::Temperature,
         1123.16,
         {73.15, 1123.15},
         Unit::Kelvin},
        {"K's class 1 at 1100 °C",
         [&] { k.tolerance(1100, "1"); },
         Quantity::Temperature,
         1100,
         {-40, 1000}},
        {"K's class 1 at 2100 °F",
         [&] { k.tolerance(2100, "1", F); },
         Quantity::Temperature,
         2100,
         {-40, 1832},
         F},
        {"K's junction at 2000 °C",
         [&] { k.signal(100, {.junction = 2000}); },
         Quantity::Junction,
         2000,
         {-270, 1372}},
        {"K's junction at 3000 °F for a reading",
         [&] { k.temperature(4, {.junction = 3000, .unit = F}); },
         Quantity::Junction,
         3000,
         {-454, 2501.6},
         F},
        {"K's readings with the junction at −300 °C",
         [&] { k.signalRange({.junction = -300}); },
         Quantity::Junction,
         -300,
         {-270, 1372}},
        {"a span with K's junction at 2000 °C",
         [&] {
             // The output has the input's length, so the call gets past the size check and it is
             // the junction that is refused.
             std::vector<double> out(1);
             k.signal(std::vector<double>{100}, out, {.junction = 2000});
         },
         Quantity::Junction,
         2000,
         {-270, 1372}},
        {"a loop check with K's terminals at 2000 °C",
         [&] { loopCheck(k, {.junction = 2000}); },
         Quantity::Junction,
         2000,
         {-270, 1372}},
        {"K's 55 mV", [&] { k.temperature(55); }, Quantity::Signal, 55, {-5.891, 54.886}},
        {"K's 55 mV with the junction at 25 °C",
         [&] { k.temperature(55, {.junction = 25}); },
         Quantity::Signal,
         55,
         {-5.891 - kJunction25, 54.886 - kJunction25}},
        {"K's −6.46 mV, exactly", [&] { k.temperature(-6.46, kExact); }, Quantity::Signal, -6.46,
         kExactEnds},
        {"K's 60 mV with the junction at 77 °F, exactly",
         [&] { k.temperature(60, {.junction = 77, .unit = F, .inverse = Inverse::Exact}); },
         Quantity::Signal,
         60,
         {kExactEnds.low - kJunction25, kExactEnds.high - kJunction25},
         F},
        {"Pt100's 800 Ω, exactly", [&] { pt.temperature(800, kExact); }, Quantity::Signal, 800,
         kPt100Readings},
        {"Pt100's 10 Ω in kelvin", [&] { pt.temperature(10, {.unit = Unit::Kelvin}); },
         Quantity::Signal, 10, kPt100Readings, Unit::Kelvin},
        // Type B's exact inverse takes readings above 0 mV only; its standard inverse has a
        // range of its own, both ends taken.
        {"B's 0 mV, exactly",
         [&] { b.temperature(0, kExact); },
         Quantity::Signal,
         0,
         {0, b.signal(1820)},
         C,
         false},
        {"B's −0.001 mV, exactly",
         [&] { b.temperature(-0.001, kExact); },
         Quantity::Signal,
         -0.001,
         {0, b.signal(1820)},
         C,
         false},
        {"B's −0.5 mV with the junction at 100 °C, exactly",
         [&] { b.temperature(-0.5, {.junction = 100, .inverse = Inverse::Exact}); },
         Quantity::Signal,
         -0.5,
         {-bJunction100, b.signal(1820) - bJunction100},
         C,
         false},
        {"B's 0 mV", [&] { b.temperature(0); }, Quantity::Signal, 0, {0.29, 13.82}},
    };
    for (const Case& c : cases) {
        const std::optional<OutOfRange> refused = refusal<OutOfRange>(c.refused);
        ASSERT_TRUE(refused) << c.call << " is not refused";
        EXPECT_EQ(refused->quantity(), c.quantity) << c.call;
        // Compared exactly because the value comes back as the caller gave it, neither converted
        // nor with the junction added. The range ends below are computed, so they get a tolerance
        // of 1e-9.
        EXPECT_EQ(refused->value(), c.value) << c.call;
        EXPECT_NEAR(refused->range().low, c.range.low, 1e-9) << c.call << ": " << refused->what();
        EXPECT_NEAR(refused->range().high, c.range.high, 1e-9) << c.call << ": " << refused->what();
        // The unit is that of the call's options even for a reading: the 60 mV row expects
        // Fahrenheit although its value and range are in mV.
        EXPECT_EQ(refused->unit(), c.unit) << c.call;
        // False marks an open low end. Type B's exact inverse refuses 0 mV itself although its
        // range starts there, so a message must not say that 0 is included.
        EXPECT_EQ(refused->lowEndTaken(), c.lowEndTaken) << c.call;
    }
}

// The range a reading's refusal carries is the one Sensor::signalRange gives for the same
// options, so a caller may word either.
TEST(Refusal, of_a_reading_carries_the_signal_range_of_its_options) {
    for (const Sensor& s : Sensor::all())
        for (Inverse inverse : {Inverse::Standard, Inverse::Exact}) {
            Options options{.inverse = inverse};
            // A junction is set only for sensors that have one. Type B's range starts at 0 °C, so
            // −20 would be refused as a junction before any reading was looked at; it gets 50
            // instead. Neither value is 0, so the junction's signal does shift the range.
            if (s.hasJunction()) options.junction = s.name() == "B" ? 50 : -20;
            const Limits range = s.signalRange(options);
            // The reading lies 0.001 mV or Ω above the high end just obtained. Both calls must get
            // the same options, or the range would belong to another junction or inverse.
            const std::optional<OutOfRange> refused =
                refusal<OutOfRange>([&] { s.temperature(range.high + 1e-3, options); });
            ASSERT_TRUE(refused) << s.name();
            // Exact equality, with no tolerance: the refusal and signalRange have to arrive at the
            // very same doubles.
            EXPECT_EQ(refused->range().low, range.low) << s.name() << ": " << refused->what();
            EXPECT_EQ(refused->range().high, range.high) << s.name() << ": " << refused->what();
        }
}

}  // namespace
}  // namespace kelvora
