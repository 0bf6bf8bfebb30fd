// SPDX-License-Identifier: MIT
// A resistance read through its leads: what each wiring takes off, the error the leads would
// cause left in, and the refusals of leads that cannot be.
#include <gtest/gtest.h>
#include <kelvora/kelvora.h>

#include <cmath>
#include <functional>
#include <limits>
#include <optional>
#include <stdexcept>
#include <vector>

#include "tests/sensor/sensors.h"

namespace kelvora {
namespace {

// Half an ohm out and half an ohm back: 1 Ω in all on top of the sensor's own resistance.
constexpr Leads kTwoWires{.wiring = Wiring::TwoWire, .perWire = 0.5};

TEST(Leads, two_wires_of_half_an_ohm_read_a_pt100_one_ohm_high_about_2_6_degrees_at_0) {
    const Sensor pt100 = named("Pt100");
    const Options through{.leads = kTwoWires};
    // signal goes from the temperature to what the instrument shows, so it adds the leads: 100 +
    // 1. temperature goes the other way and takes them off before it converts.
    EXPECT_DOUBLE_EQ(pt100.signal(0, through), 101.0);
    EXPECT_NEAR(pt100.temperature(101.0, through), 0, 1e-9);
    // 1 + A·t + B·t² = 1.01 solved by hand with IEC 60751's A and B.
    EXPECT_NEAR(pt100.leadError(0, through), 2.5596253, 1e-6);
    // Ties the rounded figure in the test's name to the computed one.
    EXPECT_NEAR(pt100.leadError(0, through), 2.6, 0.05);
}

TEST(Leads, each_wiring_takes_off_what_its_instrument_reads_of_the_leads) {
    struct Case {
        Leads leads;
        // What the reading gains over the sensor's own resistance. It may be negative.
        double added;  // Ω
    };
    const Case cases[] = {
        {{Wiring::TwoWire, 0.5, 0.3}, 1.0},      // both leads; a mismatch is a 3-wire figure
        {{Wiring::ThreeWire, 0.5}, 0.0},         // the mismatch, 0 unless stated
        {{Wiring::ThreeWire, 0.5, 0.1}, 0.1},    // the leads themselves cancel
        {{Wiring::ThreeWire, 0.5, -0.1}, -0.1},  // the measuring side lower reads low
        {{Wiring::FourWire, 7, 0.2}, 0.0},       // no lead current flows where it is read
    };
    const Sensor pt100 = named("Pt100");
    for (const Case& c : cases) {
        EXPECT_DOUBLE_EQ(addedResistance(c.leads), c.added);
        // The exact inverse is asked for so that the round trip to 50 °C can be held to 1e-9.
        const Options through{.inverse = Inverse::Exact, .leads = c.leads};
        const double reading = pt100.signal(50) + c.added;
        EXPECT_DOUBLE_EQ(pt100.signal(50, through), reading);
        EXPECT_NEAR(pt100.temperature(reading, through), 50, 1e-9);
        // leadError is what someone who ignored the leads would be wrong by: the reading converted
        // as it stands, less the true temperature.
        EXPECT_NEAR(pt100.leadError(50, through), pt100.temperature(reading, kExact) - 50, 1e-12);
    }
    // Exactly 0, with no margin: where nothing is added, no rounding may appear as an error.
    EXPECT_EQ(pt100.leadError(50, {.leads = Leads{Wiring::FourWire, 7}}), 0);
    EXPECT_EQ(pt100.leadError(50, {}), 0);
}

TEST(Leads, a_length_of_cable_gives_each_lead_its_length_times_its_resistance_per_metre) {
    // Metres times ohms per metre for one lead, not for the loop: 10·0.05 = 0.5 each, and the
    // two-wire case counts it twice.
    EXPECT_DOUBLE_EQ(leadResistance(10, 0.05), 0.5);
    EXPECT_EQ(leadResistance(0, 0.05), 0);
    // Compared exactly, so a computed lead resistance has to convert just as the stated 0.5 does.
    const Options byLength{.leads = Leads{Wiring::TwoWire, leadResistance(10, 0.05)}};
    EXPECT_EQ(named("Pt100").temperature(101, byLength),
              named("Pt100").temperature(101, {.leads = kTwoWires}));
}

TEST(Leads, the_error_left_in_is_said_in_the_calls_unit_and_follows_the_sensors_slope) {
    const Options celsius{.leads = kTwoWires};
    const Options fahrenheit{.unit = Unit::Fahrenheit, .leads = kTwoWires};
    // 32 °F is 0 °C, but the error is a difference of temperatures, so it takes the factor 1.8 and
    // not the offset of 32: about 2.56 °C becomes about 4.61 °F.
    EXPECT_NEAR(named("Pt100").leadError(32, fahrenheit),
                named("Pt100").leadError(0, celsius) * 1.8, 1e-9);
    // The same ohm is a tenth of the error on a ten times steeper Pt1000.
    EXPECT_NEAR(named("Pt1000").leadError(0, celsius), 0.2557, 1e-3);
}

TEST(Leads, the_readings_taken_and_the_spans_move_by_what_the_leads_add) {
    const Sensor pt100 = named("Pt100");
    const Options through{.leads = kTwoWires};
    const Limits bare = pt100.signalRange();
    const Limits read = pt100.signalRange(through);
    // Both ends move by the same 1 Ω, since the range is of readings at the instrument and not of
    // the sensor's own resistance.
    EXPECT_DOUBLE_EQ(read.low, bare.low + 1);
    EXPECT_DOUBLE_EQ(read.high, bare.high + 1);

    // The first and fourth lie just inside the shifted ends of about 19.518 and 391.483 Ω; without
    // the shift 391.4 would be refused. The last is outside.
    const std::vector<double> readings{19.52, 101, 200, 391.4, 392};
    std::vector<double> temperatures(readings.size());
    pt100.temperature(readings, temperatures, through);
    // Leaves the last reading out: the scalar function throws for it, where the span writes the
    // NaN checked below.
    for (std::size_t i = 0; i + 1 < readings.size(); ++i)
        EXPECT_EQ(temperatures[i], pt100.temperature(readings[i], through)) << readings[i];
    EXPECT_TRUE(std::isnan(temperatures.back())) << "392 Ω less 1 Ω is beyond 850 °C";

    const std::vector<double> t{-200, 0, 850};
    std::vector<double> signals(t.size());
    pt100.signal(t, signals, through);
    for (std::size_t i = 0; i < t.size(); ++i) EXPECT_EQ(signals[i], pt100.signal(t[i], through));
}

TEST(Leads, a_reading_beyond_the_range_with_the_leads_off_names_them) {
    // 392 − 1 = 391 Ω is above the sensor's 390.48 Ω. The message quotes the limits with the 1 Ω
    // added, so they compare directly with the 392 that was read.
    EXPECT_EQ(thrown<OutOfRange>([] { named("Pt100").temperature(392, {.leads = kTwoWires}); }),
              "the resistance 392 Ω with 1 Ω of leads taken off is outside Pt100's "
              "19.5179…391.4825 Ω (−200…850 °C)");
    // 850 °C itself is allowed, but the error needs the reading, 1 Ω higher, converted with the
    // leads left in, and that lies past the top of the range.
    EXPECT_THROW(named("Pt100").leadError(850, {.leads = kTwoWires}), OutOfRange);
}

TEST(Leads, a_sensor_without_leads_refuses_them_as_one_without_a_junction_refuses_a_junction) {
    const Sensor k = named("K");
    // Lets a caller ask beforehand instead of catching the refusal.
    EXPECT_FALSE(k.takesLeads());
    EXPECT_TRUE(named("Cu50").takesLeads());
    const Options through{.leads = kTwoWires};
    // One element each, so the lengths agree and the leads are the only thing to refuse, also
    // where values serves as the junctions too.
    std::vector<double> values{1.0}, out(1);
    for (const auto& call : std::vector<std::function<void()>>{
             [&] { k.signal(100, through); },
             [&] { k.temperature(4, through); },
             [&] { k.leadError(100, through); },
             [&] { k.signalRange(through); },
             [&] { k.sensitivity(100, through); },
             [&] { k.temperature(values, out, through); },
             [&] { k.temperature(values, values, out, through); },
         })
        EXPECT_EQ(thrown<std::invalid_argument>(call), "K has no lead wires to take off");
}

TEST(Leads, a_lead_value_below_0_or_not_finite_is_refused_naming_it) {
    constexpr double kNan = std::numeric_limits<double>::quiet_NaN();
    constexpr double kInf = std::numeric_limits<double>::infinity();
    using V = LeadsRefused::Value;
    using R = LeadsRefused::Reason;
    struct Case {
        std::function<void()> call;
        // The refusal tells callers which figure is wrong and why as values, apart from its text,
        // so they need not parse the message.
        V value;
        R reason;
        const char* what;
    };
    // The four-wire row is refused although that wiring adds nothing: the figures are checked
    // whatever the wiring does with them. Minus infinity counts as not finite, not as negative. A
    // finite mismatch below 0 is legitimate, so that value appears here only as infinite.
    const Case cases[] = {
        {[] {
             addedResistance({Wiring::TwoWire, -0.5});
         },
         V::PerWire, R::Negative, "the lead resistance −0.5 Ω is below 0"},
        {[] {
             addedResistance({Wiring::FourWire, kNan});
         },
         V::PerWire, R::NotFinite, "the lead resistance is not a finite number"},
        {[] {
             addedResistance({Wiring::ThreeWire, 0, kInf});
         },
         V::Mismatch, R::NotFinite, "the leads' mismatch is not a finite number"},
        {[] { leadResistance(-10, 0.05); }, V::Length, R::Negative,
         "the lead length −10 m is below 0"},
        {[] { leadResistance(10, -kInf); }, V::PerMetre, R::NotFinite,
         "the cable's resistance per metre is not a finite number"},
        {[] {
             // The same check is reached through a sensor's conversion, with the same text, and
             // not only by calling the lead functions directly.
             named("Pt100").temperature(100, {.leads = Leads{Wiring::TwoWire, -1}});
         },
         V::PerWire, R::Negative, "the lead resistance −1 Ω is below 0"},
    };
    for (const Case& c : cases) {
        const std::optional<LeadsRefused> refused = refusal<LeadsRefused>(c.call);
        // Ends the test if nothing was thrown, before the optional is read.
        ASSERT_TRUE(refused) << c.what;
        EXPECT_EQ(refused->value(), c.value) << c.what;
        EXPECT_EQ(refused->reason(), c.reason) << c.what;
        EXPECT_STREQ(refused->what(), c.what);
    }
}

}  // namespace
}  // namespace kelvora
