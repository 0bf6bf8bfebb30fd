// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "model/headless_converter.h"
#include "thermocouple/thermocouple_catalogue.h"

namespace kelvora::thermocouple {
namespace {

using Shown = ui::RecordingMessageBox::Shown;

// The references point into the converter and must stay declared after it, as members are
// initialised in order. Each test gets a fresh fixture, so no text, input flag or recorded box
// carries over.
class ThermocouplePanelTest : public testing::Test {
protected:
    HeadlessConverter converter;
    HeadlessControls& c = converter.controls;
    ThermocouplePanel& panel = converter.model.thermocouple();

    // Selects by letter, so the tests don't depend on the order of the list. A letter that is not
    // in it leaves the selection alone and fails the check at the end.
    void choose(const std::string& letter) {
        for (int i = 0; i < c.Combo1.count(); ++i)
            if (c.Combo1.item(i) == letter) c.Combo1.choose(i);
        ASSERT_EQ(c.Combo1.text(), letter);
    }
    const std::vector<Shown>& shown() { return converter.messages.shown(); }
};

TEST_F(ThermocouplePanelTest, starts_on_type_k_at_zero_with_the_temperature_as_input) {
    EXPECT_EQ(c.Combo1.count(), 8);
    EXPECT_EQ(c.Combo1.text(), "K");
    EXPECT_EQ(c.Text3.text(), "0");
    EXPECT_EQ(c.Text4.text(), "0.000");
    EXPECT_EQ(c.Label8.caption(), "K型分度");
    EXPECT_EQ(c.Label5.caption(), "镍铬-镍硅");
    EXPECT_EQ(c.Label6.caption(), "旧称：EU-2");
    EXPECT_EQ(c.Label9.caption(), "-270～1372℃");
    EXPECT_EQ(c.Label10.caption(), "-5.891～54.886mV");
    EXPECT_TRUE(panel.TcTempIsInput);
    EXPECT_FALSE(panel.TcEmfIsInput);
    // A finished conversion leaves the direction empty; a refused one leaves it set, as
    // a_refused_keystroke_leaves_the_previous_conversion shows.
    EXPECT_EQ(converter.model.thermocoupleEngine().registers().ConvertDirection, "");
    EXPECT_TRUE(shown().empty());
}

// Also shows that 0 °C lies within the temperature limits of every type, since no box appears.
TEST_F(ThermocouplePanelTest, each_type_change_converts_zero) {
    for (const ThermocoupleType& type : kThermocoupleTypes) {
        choose(std::string(type.letter));
        EXPECT_EQ(c.Text3.text(), "0");
        EXPECT_EQ(c.Text4.text(), "0.000") << type.letter;
    }
    EXPECT_TRUE(shown().empty());
}

// The upper temperature limits give the upper EMF limits of the catalogue. Type S is the one
// exception: its limit 18.693 mV is the standard's value at 1768 °C; at 1768.1 °C the
// reference function gives 18.6935 mV.
TEST_F(ThermocouplePanelTest, upper_temperature_limits_give_the_upper_emf_limits) {
    const std::tuple<const char*, const char*, const char*> expected[] = {
        {"S", "1768", "18.693"}, {"S", "1768.1", "18.694"}, {"R", "1768.1", "21.103"},
        {"B", "1820", "13.820"}, {"K", "1372", "54.886"},   {"N", "1300", "47.513"},
        {"E", "1000", "76.373"}, {"J", "1200", "69.553"},   {"T", "400", "20.872"}};
    // Text3 needs no click here: the temperature is the input at the start, and a type change
    // makes it so again.
    for (const auto& [letter, temperature, emf] : expected) {
        choose(letter);
        c.Text3.setText(temperature);
        EXPECT_EQ(c.Text4.text(), emf) << letter << " at " << temperature;
    }
}

// The last two fields are independent. With both null the text is ignored silently, as "0.2" mV is
// for type B; with only a title the value is refused and the other field keeps its text.
struct Case {
    const char* type;
    bool emfInput;  // type into Text4 after clicking it, else into Text3
    const char* text;
    const char* expected;      // the other field afterwards; nullptr: it keeps its text
    const char* warningTitle;  // nullptr: no box
};

std::ostream& operator<<(std::ostream& os, const Case& c) {
    return os << c.type << (c.emfInput ? " EMF " : " temperature ") << '"' << c.text << '"';
}

// WithParamInterface adds the parameter alone. TestWithParam would bring in a second testing::Test
// base beside the one the panel fixture already has.
class ThermocoupleCaseTest : public ThermocouplePanelTest,
                             public testing::WithParamInterface<Case> {};

TEST_P(ThermocoupleCaseTest, converts_or_refuses_as_the_catalogue_says) {
    const Case& p = GetParam();
    choose(p.type);
    ui::MemoryTextField& input = p.emfInput ? c.Text4 : c.Text3;
    ui::MemoryTextField& other = p.emfInput ? c.Text3 : c.Text4;
    // The click comes before any write, because a field converts only while it is the input. The
    // boxes are forgotten after "12" is written, so only the text under test can account for those
    // checked below.
    input.click();
    input.setText("12");  // a previous value for the other field to keep
    converter.messages.forget();
    const std::string before = other.text();

    input.setText(p.text);
    EXPECT_EQ(other.text(), p.expected ? p.expected : before);
    if (p.warningTitle) {
        EXPECT_EQ(shown(), (std::vector<Shown>{{"超出规定使用范围！", p.warningTitle}}));
    } else {
        // The title is read only when the check fails, and then there is at least one box.
        EXPECT_TRUE(shown().empty()) << shown()[0].title;
    }
}

// Text that is no number counts as zero, but an empty field converts nothing. Type B's EMF starts
// at 0.29 mV, and the steps of typing it, "0", "0." and "0.2", raise no box, while "0.1" does.
// There and back is not exact: 100 °C gives 4.096 mV, which gives 99.96 °C.
INSTANTIATE_TEST_SUITE_P(
    Cases, ThermocoupleCaseTest,
    testing::Values(
        Case{"K", false, "100", "4.096", nullptr}, Case{"K", false, "1372", "54.886", nullptr},
        Case{"K", false, "1372.0001", nullptr, "你够狠：)"},
        Case{"K", false, "-270.01", nullptr, "你够狠：)"}, Case{"T", false, "0", "0.000", nullptr},
        Case{"K", false, "0", "0.000", nullptr},
        Case{"N", false, "-250", "-4.313", nullptr},  // caption says from -200
        Case{"B", false, "100", "0.033", nullptr},    // caption says from 250
        Case{"B", false, "20", "-0.003", nullptr},
        Case{"B", false, "2", "0.000", nullptr},  // -0.0005 mV: no minus sign on zero
        Case{"K", false, "-", "0.000", nullptr}, Case{"K", false, "abc", "0.000", nullptr},
        Case{"K", false, "   ", "0.000", nullptr}, Case{"K", false, "", nullptr, nullptr},
        Case{"K", false, "1e400", nullptr, "你够狠：)"},
        Case{"K", false, "-1e400", nullptr, "你够狠：)"},
        Case{"K", true, "-5.891", "-199.93", nullptr},
        Case{"K", true, "-5.8911", nullptr, "你够狠：)"},
        Case{"K", true, "54.886", "1372.04", nullptr}, Case{"K", true, "4.096", "99.96", nullptr},
        Case{"B", true, "0", nullptr, nullptr}, Case{"B", true, "0.", nullptr, nullptr},
        Case{"B", true, "0.2", nullptr, nullptr}, Case{"B", true, "abc", nullptr, nullptr},
        Case{"B", true, "0.1", nullptr, "B型逆向最低-250℃)"},
        Case{"B", true, "0.29", "249.52", nullptr},
        Case{"E", true, "-9", nullptr, "E型逆向最低-200℃"},
        Case{"S", true, "18.694", nullptr, "你够狠：)"}, Case{"K", true, "", nullptr, nullptr}));

// The keys arrive one by one: "1", "13" and "137" convert, then "1373" exceeds 1372 °C and is
// refused. The single box shows that the shorter texts raised none.
TEST_F(ThermocouplePanelTest, a_refused_keystroke_leaves_the_previous_conversion) {
    c.Text3.click();
    c.Text3.setText("");
    c.Text3.type("1373");
    EXPECT_EQ(c.Text4.text(), "5.613");  // 137 °C
    EXPECT_EQ(shown(), (std::vector<Shown>{{"超出规定使用范围！", "你够狠：)"}}));
    EXPECT_EQ(converter.model.thermocoupleEngine().registers().ConvertDirection, "t2e");
}

TEST_F(ThermocouplePanelTest, a_type_change_while_the_emf_is_input_gives_the_input_back) {
    c.Text4.click();
    c.Text4.setText("10");
    // Makes sure the EMF really was driving the temperature before the type changes.
    ASSERT_EQ(c.Text3.text(), "246.22");
    choose("E");
    EXPECT_EQ(c.Text3.text(), "0");
    EXPECT_EQ(c.Text4.text(), "0.000");
    EXPECT_TRUE(panel.TcTempIsInput);
    EXPECT_FALSE(panel.TcEmfIsInput);
}

TEST_F(ThermocouplePanelTest, a_write_from_code_converts_only_once_its_field_is_the_input) {
    c.Text4.click();
    c.Text3.setText("100");
    EXPECT_EQ(c.Text4.text(), "0.000");
    // Emptied while Text4 is still the input, so that the next write of "100" changes the text.
    c.Text3.setText("");
    c.Text3.click();
    c.Text3.setText("100");  // the conversion is done before the write returns
    EXPECT_EQ(c.Text4.text(), "4.096");
    EXPECT_EQ(converter.model.thermocoupleEngine().registers().ConvertDirection, "");
}

}  // namespace
}  // namespace kelvora::thermocouple
