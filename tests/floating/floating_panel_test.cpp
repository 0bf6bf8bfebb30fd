// SPDX-License-Identifier: MIT
#include "floating/floating_panel.h"

#include <gtest/gtest.h>

#include "model/headless_converter.h"

namespace kelvora::floating {
namespace {

// The floating fields in memory over a headless main window.
class FloatingPanelTest : public testing::Test {
protected:
    // Declared before the panel, which is built on its model and on the fields below.
    HeadlessConverter main;
    ui::MemoryTextField Text1, Text2, Text3, Text4;
    ui::MemoryLabel Label1, Label2;
    FloatingPanel panel{main.model, {Text1, Text2, Text3, Text4, Label1, Label2}};
    HeadlessControls& m = main.controls;

    // Fills the floating fields and captions from the main window, so each test starts from its
    // state.
    void SetUp() override { panel.load(); }
};

TEST_F(FloatingPanelTest, an_edit_converts_in_the_main_window_and_the_partner_comes_back) {
    EXPECT_EQ(Label1.caption(), "Pt100");
    EXPECT_EQ(Label2.caption(), "K");
    // The click is what makes the typing convert; the next test leaves it out.
    Text2.click();
    Text2.type("138.5055");
    EXPECT_EQ(m.Text2.text(), "138.5055");
    EXPECT_EQ(m.Text1.text(), "100.00");
    EXPECT_EQ(Text1.text(), "100.00");
    // The edited side became the input, here the resistance.
    EXPECT_TRUE(main.model.rtd().RtdResIsInput);
}

TEST_F(FloatingPanelTest, without_a_click_the_text_goes_across_but_nothing_converts) {
    Text4.setText("10");
    EXPECT_EQ(m.Text4.text(), "10");
    EXPECT_EQ(m.Text3.text(), "0");
    EXPECT_EQ(Text3.text(), "0");
}

TEST_F(FloatingPanelTest, the_captions_wrap_round) {
    // The count depends on the order of the types, so a type added to the cycle may change where
    // the clicks end.
    for (int i = 0; i < 10; ++i) panel.Label1_Click();  // Pt100 → … → Pt10
    EXPECT_EQ(Label1.caption(), "Pt10");
    // Each change of type converts again: 10 Ω is Pt10 at 0 °C.
    EXPECT_EQ(Text2.text(), "10.000");
    for (int i = 0; i < 5; ++i) panel.Label2_Click();  // K → … → S
    EXPECT_EQ(Label2.caption(), "S");
    EXPECT_EQ(m.Combo1.text(), "S");
    EXPECT_EQ(Text4.text(), "0.000");
    EXPECT_TRUE(main.messages.shown().empty());
}

}  // namespace
}  // namespace kelvora::floating
