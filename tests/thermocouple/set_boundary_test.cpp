// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <optional>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "thermocouple/reference_function.h"
#include "thermocouple/thermocouple_catalogue.h"
#include "thermocouple/thermocouple_conversion.h"
#include "ui/memory/memory_controls.h"

namespace kelvora::thermocouple {
namespace {

enum class Direction { Forward, Inverse };

struct Case {
    const ThermocoupleType* type;
    Direction direction;
    double value;  // °C forward, mV inverse
};

std::ostream& operator<<(std::ostream& os, const Case& c) {
    char value[32];
    std::snprintf(value, sizeof value, "%.17g", c.value);
    return os << c.type->letter << (c.direction == Direction::Forward ? " E(" : " t(") << value
              << ")";
}

// Every breakpoint between two sets of every type, on and beside it: the values in double that
// round to the single breakpoint (a lookup in double would part them), and the next singles
// either way.
std::vector<Case> breakpointCases() {
    std::vector<Case> cases;
    for (const ThermocoupleType& type : kThermocoupleTypes) {
        for (const Direction direction : {Direction::Forward, Direction::Inverse}) {
            const auto sets = direction == Direction::Forward ? type.coefficients->forward
                                                              : type.coefficients->inverse;
            const OuterEnds ends = outerEnds(sets);
            std::set<float> breakpoints;
            for (const CoefficientSet& set : sets)
                breakpoints.insert({set.range.low, set.range.high});
            breakpoints.erase(ends.low);
            breakpoints.erase(ends.high);
            for (const float breakpoint : breakpoints) {
                const double b = breakpoint;
                for (const double value :
                     {b, std::nextafter(b, -HUGE_VAL), std::nextafter(b, HUGE_VAL),
                      double(std::nextafter(breakpoint, -HUGE_VALF)),
                      double(std::nextafter(breakpoint, HUGE_VALF))})
                    cases.push_back({&type, direction, value});
            }
        }
    }
    return cases;
}

// What the panel's steps give: the set loaded for the value rounded to single, evaluated in
// the registers' order.
double panelValue(const Case& c) {
    ThermocoupleEngine engine;
    ui::RecordingMessageBox messages;
    std::optional<double> shown;
    const auto show = [&shown](double v) { shown = v; };
    if (c.direction == Direction::Forward)
        emfOfTemperature(engine, c.type, c.value, messages, show);
    else
        temperatureOfEmf(engine, c.type, c.value, messages, show);
    EXPECT_TRUE(messages.shown().empty()) << "a breakpoint lies inside the row's limits";
    return shown.value_or(NAN);
}

class SetBoundaryTest : public testing::TestWithParam<Case> {};

// The two ways of evaluating part in the last digits only (6e-14 mV, 1.5e-11 °C at most
// here); the sets either side of a breakpoint part by 1.6e-11 mV and 8e-4 °C or more where
// they part at all, so a different pick shows.
TEST_P(SetBoundaryTest, the_panel_engine_and_the_reference_function_pick_the_same_set) {
    const Case& c = GetParam();
    const TypeTable& table = *c.type->coefficients;
    if (c.direction == Direction::Forward)
        EXPECT_NEAR(panelValue(c), referenceEmf(table, c.value), 1e-12);
    else
        EXPECT_NEAR(panelValue(c), referenceTemperature(table, c.value), 1e-9);
}

INSTANTIATE_TEST_SUITE_P(Breakpoints, SetBoundaryTest, testing::ValuesIn(breakpointCases()));

}  // namespace
}  // namespace kelvora::thermocouple
