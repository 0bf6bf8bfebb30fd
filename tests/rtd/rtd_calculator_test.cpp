// SPDX-License-Identifier: MIT
#include "rtd/rtd_calculator.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "common/fixed_format.h"
#include "ui/memory/memory_controls.h"

namespace kelvora::rtd {
namespace {

using Shown = ui::RecordingMessageBox::Shown;

// The fixture joins one selection, one option group and one recording message box to the
// calculator, which reads the selection at each call: a test selects a type, calls GetR or GetTr,
// and checks both the number and the messages shown. The calculator is declared last because it is
// built from the three members above it.
class RtdCalculatorTest : public testing::Test {
protected:
    ui::MemoryOptionGroup Option1{rtdCaptions()};
    ui::RecordingMessageBox messages;
    RtdSelection selection;
    RtdCalculator calculator{selection, Option1, messages};

    // Option1 stays as it was built; the formula, the limits and the type name in a message all
    // have to follow `selection`.
    void select(const std::string& caption) { selection.select(findRtdType(caption)); }
    const std::vector<Shown>& shown() { return messages.shown(); }
};

TEST_F(RtdCalculatorTest, selection_loads_the_types_nominal_resistance_and_group) {
    const std::tuple<const char*, int, const RtdGroup*> cases[] = {
        {"Pt10", 10, &kPlatinum},   {"Pt100", 100, &kPlatinum}, {"Pt1000", 1000, &kPlatinum},
        {"Cu10", 10, &kCopper},     {"Cu50", 50, &kCopper},     {"Cu100", 100, &kCopper},
        {"BA1", 46, &kBA},          {"BA2", 100, &kBA},         {"Pt500", 500, &kPlatinum},
        {"Pt800", 800, &kPlatinum}, {"G53", 53, &kCopper}};
    // The index counts along with the rows, so the rows must stand in the order of the type
    // indices: Pt10 is 0, Pt100 is 1, G53 is 10.
    int index = 0;
    for (const auto& [caption, R0, group] : cases) {
        select(caption);
        EXPECT_EQ(selection.RtdTypeIndex, index++) << caption;
        EXPECT_EQ(selection.RtdR0, R0);
        EXPECT_EQ(selection.group(), group);
        EXPECT_EQ(calculator.GetR(0), R0) << "0 °C gives exactly R0";
    }
    EXPECT_TRUE(shown().empty());
}

TEST_F(RtdCalculatorTest, get_r_evaluates_the_groups_formula) {
    select("Pt100");
    // An exact comparison of doubles: even regrouping the arithmetic in GetR may change the last
    // bit and fail here.
    EXPECT_EQ(calculator.GetR(100), 138.50549999999998);
    EXPECT_EQ(formatSignal(calculator.GetR(-200)), "18.520");
    EXPECT_EQ(formatSignal(calculator.GetR(850)), "390.481");
    EXPECT_EQ(formatSignal(calculator.GetR(-100)), "60.256");
    select("BA1");
    EXPECT_EQ(formatSignal(calculator.GetR(650)), "153.294");
    select("Cu100");
    EXPECT_EQ(formatSignal(calculator.GetR(-50)), "78.484");
    select("Cu50");
    EXPECT_EQ(formatSignal(calculator.GetR(150)), "82.135");
    select("G53");
    // At 100 °C the copper form reduces to its linear term, so the expected value needs no other
    // coefficient.
    EXPECT_DOUBLE_EQ(calculator.GetR(100), 53 * (1 + 100 * kCopper.A));
    EXPECT_TRUE(shown().empty());
}

TEST_F(RtdCalculatorTest, get_r_refuses_a_temperature_outside_the_group_range) {
    // The limits have no tolerance, so an excess of 1e-7 is refused. NaN is refused too, though it
    // compares false with both ends: a check written as `t < low || t > high` would let it
    // through.
    const std::tuple<const char*, double, const char*> cases[] = {
        {"Pt100", 850.0000001, "超出Pt100　-200℃～850℃　的范围！"},
        {"Pt100", -200.0000001, "超出Pt100　-200℃～850℃　的范围！"},
        {"BA2", 650.000001, "超出BA2　-200℃～650℃　的范围！"},
        {"Cu10", 151, "超出Cu10　-50℃～150℃　的范围！"},
        {"G53", -50.01, "超出G53　-50℃～150℃　的范围！"},
        {"Pt100", INFINITY, "超出Pt100　-200℃～850℃　的范围！"},
        {"Pt100", NAN, "超出Pt100　-200℃～850℃　的范围！"}};
    for (const auto& [caption, t, message] : cases) {
        select(caption);
        messages.forget();
        EXPECT_EQ(calculator.GetR(t), 0.0) << caption << " at " << t;
        EXPECT_EQ(shown(), (std::vector<Shown>{{message, "超出范围"}}));
    }
    select("Pt100");
    messages.forget();
    EXPECT_GT(calculator.GetR(850), 390);
    EXPECT_GT(calculator.GetR(-200), 18);
    EXPECT_TRUE(shown().empty()) << "both range ends are accepted";
}

TEST_F(RtdCalculatorTest, platinum_closed_forms_give_the_temperature_back) {
    select("Pt100");
    for (double t : {100.0, 850.0, -100.0, -200.0, 0.5, -0.5})
        EXPECT_NEAR(calculator.GetTr(calculator.GetR(t)), t, 1e-9) << t;
    EXPECT_EQ(calculator.GetTr(100), 0.0);  // R0 itself takes the quartic
    EXPECT_NEAR(calculator.GetTr(101), 2.56, 0.005);
    // GetTr does not check the range. The platinum quadratic still has a root at 761 Ω, though
    // above 850 °C, and has none at 762 Ω, which the failure test below uses.
    EXPECT_GT(calculator.GetTr(761), 850);
    EXPECT_NEAR(calculator.GetTr(0.001), -242, 1);
    EXPECT_TRUE(shown().empty());
}

TEST_F(RtdCalculatorTest, copper_cubic_is_a_starting_value_near_the_copper_form) {
    select("Cu100");
    // The offsets of 0.07 and 0.3 °C are part of the expectation: a GetTr that refined its result
    // would fail here.
    EXPECT_NEAR(calculator.GetTr(calculator.GetR(100)), 100 - 0.07, 0.01);
    EXPECT_LT(std::abs(calculator.GetTr(100)), 1e-12);
    EXPECT_NEAR(calculator.GetTr(calculator.GetR(150)), 150 - 0.3, 0.03);
}

TEST_F(RtdCalculatorTest, get_tr_reports_a_failed_square_root_and_returns_zero) {
    const std::pair<const char*, double> cases[] = {{"Pt100", 762},      {"Pt100", 800},
                                                    {"BA1", 356},        {"BA2", 774},
                                                    {"Pt100", INFINITY}, {"Cu100", INFINITY}};
    for (const auto& [caption, R] : cases) {
        select(caption);
        messages.forget();
        // 0.0 is also the proper answer at R0, so the message is what tells a failure from 0 °C.
        EXPECT_EQ(calculator.GetTr(R), 0.0) << caption << " at " << R;
        EXPECT_EQ(shown(), (std::vector<Shown>{{"请检查您是否输入了不切实际的阻值!", "温馨提示"}}));
    }
}

}  // namespace
}  // namespace kelvora::rtd
