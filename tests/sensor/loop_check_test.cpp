// SPDX-License-Identifier: MIT
// Loop-check sheets: the signal to source and the output to expect at each check point.
#include <gtest/gtest.h>
#include <kelvora/kelvora.h>

#include <stdexcept>

#include "common/fixed_format.h"
#include "tests/sensor/sensors.h"

namespace kelvora {
namespace {

// With the points left at their default the sheet has five rows, so index 2 is the row at 50 % and
// the front and back rows are the ends of the range.
TEST(LoopCheck, a_thermocouple_sheet_sources_the_emf_less_the_terminals) {
    LoopCheckRequest request;
    request.low = 0;
    request.high = 500;
    request.junction = 25;
    const auto sheet = loopCheck(named("K"), request);
    ASSERT_EQ(sheet.size(), 5u);
    const LoopCheckRow& middle = sheet[2];
    EXPECT_EQ(middle.percent, 50);
    EXPECT_EQ(formatTemperature(middle.temperature), "250.00");
    // The row keeps the full EMF for 250 °C, 10.153 mV. The source is that less type K's 1.000 mV
    // at the 25 °C terminals, which leaves 9.153 mV to feed in.
    EXPECT_EQ(formatSignal(middle.signal), "10.153");
    EXPECT_EQ(formatSignal(*middle.source), "9.153");
    // Half way from 4 to 20 is 4 + 0.5 × 16 = 12.
    EXPECT_EQ(formatSignal(middle.output), "12.000");
    EXPECT_EQ(sheet.front().temperature, 0);
    EXPECT_EQ(sheet.back().temperature, 500);
    EXPECT_EQ(sheet.back().output, 20);
}

TEST(LoopCheck, a_resistance_thermometer_sheet_in_another_unit_and_output) {
    LoopCheckRequest request;
    request.low = 32;
    request.high = 392;  // 0…200 °C
    request.unit = Unit::Fahrenheit;
    request.outputLow = 1;
    request.outputHigh = 5;
    request.points = {0, 10, 90, 100};
    const auto sheet = loopCheck(named("Pt100"), request);
    ASSERT_EQ(sheet.size(), 4u);
    EXPECT_EQ(formatSignal(sheet[0].signal), "100.000");
    EXPECT_EQ(formatSignal(sheet[3].signal), "175.856");
    // A resistance has no terminals to take off, so the row carries no separate source. Code that
    // reads a sheet must test the optional before dereferencing it, as the thermocouple test does
    // for type K.
    EXPECT_FALSE(sheet[1].source.has_value());
    // At 10 % the output is 1 + 0.1 × (5 − 1) = 1.4 and the temperature 32 + 0.1 × (392 − 32) =
    // 68, in the unit of the request.
    EXPECT_DOUBLE_EQ(sheet[1].output, 1.4);
    EXPECT_DOUBLE_EQ(sheet[1].temperature, 68);
}

TEST(LoopCheck, refuses_a_range_beyond_the_sensor_an_upside_down_range_and_stray_points) {
    const Sensor k = named("K");
    const auto refused = [&](LoopCheckRequest r) { return loopCheck(k, r); };
    LoopCheckRequest beyond;
    // 1400 °C lies above type K's 1372 °C. A range that leaves the sensor is an OutOfRange, while
    // a request that contradicts itself is an invalid_argument.
    beyond.high = 1400;
    EXPECT_THROW(refused(beyond), OutOfRange);
    LoopCheckRequest upsideDown;
    upsideDown.low = 500;
    upsideDown.high = 0;
    EXPECT_THROW(refused(upsideDown), std::invalid_argument);
    LoopCheckRequest stray;
    stray.points = {0, 50, 110};
    EXPECT_THROW(refused(stray), std::invalid_argument);
    LoopCheckRequest flatOutput;
    flatOutput.outputLow = flatOutput.outputHigh = 4;
    EXPECT_THROW(refused(flatOutput), std::invalid_argument);
    LoopCheckRequest hotTerminals;
    hotTerminals.junction = 2000;
    EXPECT_THROW(refused(hotTerminals), OutOfRange);
}

// Callers that say a refusal in words of their own read its reason and the point to blame.
TEST(LoopCheck, a_refusal_carries_its_reason_and_the_stray_point) {
    using Reason = LoopCheckRefused::Reason;
    struct Case {
        double low, high, outputHigh;
        std::vector<double> points;
        Reason reason;
        bool pointNamed;
    };
    // The second row sets the high output to 4, equal to the default low one. The third has two
    // stray points, −0.5 and 120, and the refusal must name the first of them.
    const Case cases[] = {
        {500, 0, 20, {0, 100}, Reason::RangeNotRising, false},
        {0, 500, 4, {0, 100}, Reason::OutputEnds, false},
        {0, 500, 20, {0, 50, -0.5, 120}, Reason::PointOutside, true},
    };
    for (const Case& c : cases) {
        LoopCheckRequest request;
        request.low = c.low;
        request.high = c.high;
        request.outputHigh = c.outputHigh;
        request.points = c.points;
        try {
            loopCheck(named("Pt100"), request);
            // Reached when nothing is thrown. It records the failure without leaving the loop, so
            // the remaining cases still run.
            ADD_FAILURE() << "not refused: " << int(c.reason);
        } catch (const LoopCheckRefused& refused) {
            EXPECT_EQ(refused.reason(), c.reason);
            // Checks both directions: the stray point is reported for PointOutside, and −0.5 must
            // not turn up with the other reasons.
            EXPECT_EQ(refused.point() == -0.5, c.pointNamed) << refused.what();
        }
    }
}

}  // namespace
}  // namespace kelvora
