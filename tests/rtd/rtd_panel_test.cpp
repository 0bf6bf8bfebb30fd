// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "common/field_value.h"
#include "common/fixed_format.h"
#include "model/headless_converter.h"

namespace kelvora::rtd {
namespace {

using Shown = ui::RecordingMessageBox::Shown;
const Shown kNonPositive{"阻值不可能为0或负值！", "超出范围"};
const Shown kUnrealistic{"请检查您是否输入了不切实际的阻值!", "温馨提示"};

// Tests drive the panel as a user does: a click gives a field the input role, a changed text in
// that field converts into the other one, and messages are recorded. `c` and `panel` refer into
// `converter`, which therefore has to be declared before them.
class RtdPanelTest : public testing::Test {
protected:
    HeadlessConverter converter;
    HeadlessControls& c = converter.controls;
    RtdPanel& panel = converter.model.rtd();

    void select(const std::string& caption) { c.Option1.click(findRtdType(caption)); }
    const std::vector<Shown>& shown() { return converter.messages.shown(); }

    // The text `GetR` gives for t, as the temperature field would convert it.
    std::string resistanceText(double t) {
        c.Text1.click();
        // Six decimals also make the text differ from the two-decimal one the panel writes, such
        // as "-49.96" against "-49.960000". Setting an equal text would be no change, and Text2
        // would keep its old value.
        c.Text1.setText(formatFixed(t, 6));
        return c.Text2.text();
    }
};

TEST_F(RtdPanelTest, starts_on_pt100_at_zero_and_each_type_shows_its_r0) {
    EXPECT_EQ(c.Option1.selected(), 1);
    EXPECT_EQ(c.Text1.text(), "0");
    EXPECT_EQ(c.Text2.text(), "100.000");
    EXPECT_TRUE(panel.RtdTempIsInput);
    EXPECT_FALSE(panel.RtdResIsInput);
    const std::pair<const char*, const char*> nominal[] = {
        {"BA1", "46.000"},    {"G53", "53.000"},  {"Pt500", "500.000"},
        {"Pt800", "800.000"}, {"Cu10", "10.000"}, {"Pt1000", "1000.000"}};
    for (const auto& [caption, text] : nominal) {
        c.Text2.click();
        // Leaves the resistance field as input with a foreign text, so the checks below show that
        // choosing a type resets both texts and gives the input role back to the temperature.
        c.Text2.setText("12");
        select(caption);
        EXPECT_EQ(c.Text1.text(), "0") << caption;
        EXPECT_EQ(c.Text2.text(), text) << caption;
        EXPECT_TRUE(panel.RtdTempIsInput);
    }
}

TEST_F(RtdPanelTest, temperature_input_converts_and_warns_outside_the_range) {
    EXPECT_EQ(resistanceText(-100), "60.256");
    EXPECT_EQ(resistanceText(850), "390.481");
    c.Text1.setText("");
    EXPECT_EQ(c.Text2.text(), "100.000") << "an empty temperature field reads 0";
    EXPECT_TRUE(shown().empty());
    c.Text1.setText("851");
    // GetR returns 0.0 for a refused temperature, and the panel shows that number as it does any
    // other resistance.
    EXPECT_EQ(c.Text2.text(), "0.000");
    EXPECT_EQ(shown(), (std::vector<Shown>{{"超出Pt100　-200℃～850℃　的范围！", "超出范围"}}));
}

TEST_F(RtdPanelTest, typing_1000_key_by_key_converts_three_times_then_warns) {
    std::vector<std::string> seen;
    const ui::Subscription watch = c.Text2.onChange([&] { seen.push_back(c.Text2.text()); });
    c.Text1.click();
    c.Text1.setText("");
    // Drops whatever emptying the field wrote, since an empty temperature converts as 0; the list
    // then holds the results of the four keys alone.
    seen.clear();
    c.Text1.type("1000");
    // The field reads 1, 10, 100 and 1000 in turn; the last is above 850 °C and gives the
    // refusal's zero and the single message.
    EXPECT_EQ(seen, (std::vector<std::string>{"100.391", "103.903", "138.506", "0.000"}));
    EXPECT_EQ(shown().size(), 1u);
}

struct Case {
    const char* type;
    std::string resistance;
    std::string expected;  // the temperature field afterwards
};

// GoogleTest prints a parameter through this operator when it names a failing case; without it the
// struct would appear as raw bytes.
std::ostream& operator<<(std::ostream& os, const Case& c) {
    return os << c.type << " at " << c.resistance << " Ω";
}

// WithParamInterface adds the parameter alone. TestWithParam would bring in a second testing::Test
// base beside the one from RtdPanelTest.
class RtdResistanceTest : public RtdPanelTest, public testing::WithParamInterface<Case> {};

TEST_P(RtdResistanceTest, resistance_input_gives_the_temperature) {
    select(GetParam().type);
    c.Text2.click();
    c.Text2.setText(GetParam().resistance);
    EXPECT_EQ(c.Text1.text(), GetParam().expected)
        << GetParam().type << " " << GetParam().resistance;
    EXPECT_TRUE(shown().empty()) << shown()[0].message;
}

// A text with two decimals is a converted temperature; one without is the end of the range, shown
// for a resistance at or past it. Pt100 reaches 390.481 Ω at 850 °C, so 391 gives "850". Cu100
// reaches about 164.27 Ω at 150 °C: 165 gives "150", but 164.28, barely above, gives "超限".
INSTANTIATE_TEST_SUITE_P(
    Cases, RtdResistanceTest,
    testing::Values(Case{"Pt100", "60.2558", "-100.00"}, Case{"Pt100", "18", "-200"},
                    Case{"Pt100", "391", "850"}, Case{"Pt100", "100", "0.00"},
                    Case{"Pt100", "138.5055", "100.00"}, Case{"Pt100", "18.52", "-200"},
                    Case{"Pt1000", "3904.8", "850.00"}, Case{"BA2", "340", "650"},
                    Case{"BA1", "46", "0.00"}, Case{"Cu100", "100", "0.00"},
                    Case{"Cu10", "10", "0.00"}, Case{"Cu100", "142.8", "100.00"},
                    Case{"Cu100", "165", "150"}, Case{"Cu100", "164.28", "超限"},
                    Case{"Cu100", "78", "-50"},
                    // The cubic's start lies below -50 °C here, the resistance does not.
                    Case{"Cu100", "78.5", "-49.96"}, Case{"Cu100", "78.484", "-50.00"},
                    Case{"Cu50", "39.242", "-50.00"}, Case{"G53", "87.063", "150.00"}));

TEST_F(RtdPanelTest, ba2_at_330_ohm_lies_just_below_640) {
    select("BA2");
    c.Text2.click();
    c.Text2.setText("330");
    const double t = fieldValue(c.Text1.text());
    EXPECT_LT(t, 640);
    EXPECT_GT(t, 639);
    EXPECT_EQ(c.Text1.text().size(), 6u) << "two decimals";
}

// The first rows of a Cu100 t(R) table: every resistance inside the range refines to a
// temperature whose resistance is the one entered, none shows the range end.
TEST_F(RtdPanelTest, copper_resistances_just_inside_the_range_are_refined_not_clamped) {
    select("Cu100");
    for (double R = 78.49; R < 78.7; R += 0.01) {
        // The click is needed in each round, because resistanceText below hands the input role to
        // the temperature field.
        c.Text2.click();
        c.Text2.setText(formatSignal(R));
        const std::string shownT = c.Text1.text();
        ASSERT_NE(shownT, "-50") << R;
        // Back through the temperature field: within a hundredth of a degree of the input.
        const std::string back = resistanceText(fieldValue(shownT));
        // Cu100 changes by about 0.43 Ω per degree, so 0.0045 Ω is about 0.01 °C. Rounding the
        // temperature to two decimals costs up to 0.0021 Ω and the three-decimal resistance
        // another 0.0005 Ω.
        EXPECT_NEAR(fieldValue(back), R, 0.0045) << R << " Ω shows " << shownT;
    }
}

TEST_F(RtdPanelTest, a_resistance_that_is_zero_negative_or_no_number_is_refused) {
    for (const char* text : {"0", "-5", "abc", ".", "   ", "-0"}) {
        c.Text1.setText("25");
        c.Text2.click();
        converter.messages.forget();
        c.Text2.setText(text);
        // The panel empties the field itself while it is the input; that second change must not
        // add a message.
        EXPECT_EQ(shown(), std::vector<Shown>{kNonPositive}) << '"' << text << '"';
        EXPECT_EQ(c.Text2.text(), "") << "the resistance field is emptied";
        EXPECT_EQ(c.Text1.text(), "25") << "the temperature field keeps its text";
        // Returns the input role, so that each round starts with the temperature field as input,
        // like the first.
        c.Text1.click();
    }
}

TEST_F(RtdPanelTest, a_failed_closed_form_shows_its_message_once_and_leaves_the_temperature) {
    const std::pair<const char*, const char*> cases[] = {
        {"Pt100", "800"}, {"Pt100", "762"}, {"BA1", "357"}, {"Pt100", "1e400"}};
    for (const auto& [type, resistance] : cases) {
        select(type);
        c.Text1.setText("12");
        c.Text2.click();
        converter.messages.forget();
        c.Text2.setText(resistance);
        EXPECT_EQ(shown(), std::vector<Shown>{kUnrealistic}) << type << " " << resistance;
        // GetTr returns 0.0 after its message, and the panel must not print that as a temperature.
        // Unlike a refused zero or negative value, the entered resistance also stays in its field.
        EXPECT_EQ(c.Text1.text(), "12");
        EXPECT_EQ(c.Text2.text(), resistance);
    }
}

TEST_F(RtdPanelTest,
       an_empty_resistance_or_one_typed_while_the_temperature_is_input_converts_nothing) {
    c.Text1.setText("25");
    // Text2 has not been clicked, so it lacks the input role and its change converts nothing.
    c.Text2.setText("150");
    EXPECT_EQ(c.Text1.text(), "25");
    c.Text2.click();
    c.Text2.setText("");
    EXPECT_EQ(c.Text1.text(), "25");
    EXPECT_TRUE(shown().empty());
}

}  // namespace
}  // namespace kelvora::rtd
