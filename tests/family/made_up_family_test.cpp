// SPDX-License-Identifier: MIT
// Run against the library built with a made-up family in its catalogue: the family's type is
// listed, converts and refuses through the library and through the engineer's window's
// controller, neither of which knows of it.
#include <gtest/gtest.h>
#include <kelvora/kelvora.h>

#include <algorithm>
#include <stdexcept>

#include "tests/engineer/engineer_controller_fixture.h"

namespace kelvora::engineer {
namespace {

TEST(MadeUpFamily, is_a_sensor_of_the_library_like_any_other) {
    const std::vector<std::string_view> names = types();
    ASSERT_EQ(names.back(), "Q10") << "run against the library with the made-up catalogue";
    const Sensor q = *Sensor::find("Q10");
    EXPECT_EQ(q.signalName(), "voltage");
    EXPECT_FALSE(q.hasJunction());
    EXPECT_DOUBLE_EQ(q.signal(100), 1010);
    EXPECT_NEAR(q.temperature(1010, {.inverse = Inverse::Exact}), 100, 1e-9);
    EXPECT_NEAR(q.temperature(1010, {.unit = Unit::Fahrenheit}), 212, 1e-9);
    EXPECT_DOUBLE_EQ(q.sensitivity(0), 10);
    try {
        q.signal(200);
        ADD_FAILURE() << "200 °C is outside −50…150 °C";
    } catch (const OutOfRange& refused) {
        EXPECT_EQ(refused.quantity(), OutOfRange::Quantity::Temperature);
        EXPECT_EQ(refused.range().high, 150);
    }
}

// The catalogue of mistakes names none of its types: the rows for any sensor without a
// reference junction are looked for on it, and the others are left out.
// A voltage has no leads to leave on: of the mistakes of every sensor without a junction,
// only the reading as believed is left.
TEST(MadeUpFamily, is_diagnosed_by_the_mistakes_of_every_sensor_without_a_junction) {
    const Sensor q = *Sensor::find("Q10");
    const auto rows = diagnose(q, 1010, {});
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].mistake, "as-believed");
    EXPECT_NEAR(*rows[0].temperature, 100, 1e-9);
    EXPECT_THROW(diagnose(q, 1010, {.leads = 5}), std::invalid_argument);
}

TEST_F(EngineerControllerTest, converts_a_made_up_family_both_ways) {
    open({}, "Q10");
    EXPECT_EQ(w->typeList.text(), "Q10");
    EXPECT_EQ(w->view.settings, Settings::None);
    EXPECT_EQ(w->signalUnit.caption(), "mV");
    typeOver(w->temperature, "100");
    EXPECT_EQ(w->signal.text(), "1010.000");
    typeOver(w->signal, "-497.5");
    EXPECT_EQ(w->temperature.text(), "-50.00");
    typeOver(w->temperature, "151");
    EXPECT_EQ(w->signal.text(), "");
    EXPECT_NE(w->status.caption().find("-50～150"), std::string::npos) << w->status.caption();
}

}  // namespace
}  // namespace kelvora::engineer
