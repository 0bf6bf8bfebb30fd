// SPDX-License-Identifier: MIT
// The conversion tab's leads and element construction, through its controller on in-memory
// controls: shown for the types the library says have them, the reading taken off and the
// error left in said, the film classes' narrower ranges.
#include <gtest/gtest.h>

#include <string>

#include "tests/engineer/engineer_controller_fixture.h"

namespace kelvora::engineer {
namespace {

using EngineerLeadsTest = EngineerControllerTest;

TEST_F(EngineerLeadsTest, the_leads_and_the_construction_are_shown_for_the_types_that_have_them) {
    struct Case {
        const char* type;
        bool leads;
        bool elements;
    };
    for (const Case& c : {Case{"K", false, false}, Case{"Pt100", true, true},
                          Case{"Cu50", true, false}, Case{"BA2", true, false}}) {
        choose(w->typeList, c.type);
        EXPECT_EQ(w->view.leadsShown, c.leads) << c.type;
        EXPECT_EQ(w->view.elementsShown, c.elements) << c.type;
    }
    // BA2 is the type chosen last, and no wiring has been picked, so this is the default.
    EXPECT_EQ(w->wiringList.item(w->wiringList.currentIndex()), "四线制") << "nothing taken off";
    choose(w->typeList, "Pt100");
    EXPECT_EQ(w->elementList.count(), 2);
    EXPECT_EQ(w->elementList.item(0), "线绕");
    EXPECT_EQ(w->elementList.item(1), "薄膜");
}

TEST_F(EngineerLeadsTest, a_reading_on_two_wires_has_its_leads_taken_off_and_their_error_said) {
    choose(w->typeList, "Pt100");
    choose(w->wiringList, "二线制");
    // Two wires put both leads in series with the sensor: 101 − 2 × 0.5 = 100 Ω, which is 0 ℃ for
    // Pt100. Uncorrected, the extra 1 Ω would read as 2.56 ℃.
    typeOver(w->leadResistance, "0.5");
    typeOver(w->signal, "101");
    EXPECT_EQ(w->temperature.text(), "0.00");
    EXPECT_EQ(w->leadError.caption(), "未修正误差 2.56 ℃");
    ASSERT_TRUE(w->view.point);
    EXPECT_NEAR(w->view.point->signal, 100, 1e-9) << "marked on the sensor's own curve";

    // The other way round the leads are added: 100 Ω at 0 ℃ plus 1 Ω.
    typeOver(w->temperature, "0");
    EXPECT_EQ(w->signal.text(), "101.000") << "what the instrument reads through them";
}

TEST_F(EngineerLeadsTest, each_wiring_takes_off_what_its_instrument_reads) {
    struct Case {
        const char* wiring;
        const char* lead;
        const char* mismatch;
        const char* temperature;  // of 119.497 Ω
        const char* error;
    };
    // On three wires equal leads cancel and only the mismatch is taken off: 119.497 − 0.1 =
    // 119.397 Ω is 50.00 ℃, and with no mismatch the 0.5 Ω leads change nothing. On four wires
    // neither figure counts, so 3 Ω and 0.1 Ω leave 50.26 ℃.
    const Case cases[] = {
        {"三线制", "0.5", "0.1", "50.00", "未修正误差 0.26 ℃"},
        {"三线制", "0.5", "0", "50.26", "未修正误差 0.00 ℃"},
        {"四线制", "3", "0.1", "50.26", "未修正误差 0.00 ℃"},
    };
    choose(w->typeList, "Pt100");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.wiring);
        // Wiring and figures carry over between rows, so each row sets them all before the
        // reading.
        choose(w->wiringList, c.wiring);
        typeOver(w->leadResistance, c.lead);
        typeOver(w->mismatch, c.mismatch);
        typeOver(w->signal, "119.497125");
        EXPECT_EQ(w->temperature.text(), c.temperature);
        EXPECT_EQ(w->leadError.caption(), c.error);
    }
}

TEST_F(EngineerLeadsTest, a_lead_below_0_converts_nothing_and_says_why) {
    choose(w->typeList, "Pt100");
    choose(w->wiringList, "二线制");
    // Converted before the bad lead is typed, so that the empty temperature below is a result
    // taken back.
    typeOver(w->signal, "101");
    typeOver(w->leadResistance, "-1");
    EXPECT_EQ(w->temperature.text(), "");
    EXPECT_EQ(w->leadError.caption(), "");
    EXPECT_EQ(w->status.caption(), "导线电阻 -1 Ω 应不小于 0 Ω");
    typeOver(w->leadResistance, "");
    EXPECT_EQ(w->status.caption(), "导线电阻为空");
    typeOver(w->mismatch, "-0.1");
    // With leads of 0 Ω the whole 101 Ω is the sensor's, hence 2.56 ℃; the −0.1 must neither be
    // refused nor taken off.
    typeOver(w->leadResistance, "0");
    EXPECT_EQ(w->temperature.text(), "2.56") << "a mismatch, below 0 or not, is no 2-wire figure";
}

TEST_F(EngineerLeadsTest, a_film_element_is_held_to_its_class_over_its_own_range) {
    choose(w->typeList, "Pt100");
    choose(w->classList, "A级");
    typeOver(w->temperature, "400");
    EXPECT_EQ(w->tolerance.caption(), "±0.95 ℃（±0.327 Ω）");
    // No temperature is typed again: the choice of element alone must judge 400 ℃ anew, against
    // the narrower range.
    choose(w->elementList, "薄膜");
    EXPECT_EQ(w->tolerance.caption(), "400.00 ℃ 不在A级的适用范围（-30～300 ℃）内");
    // 300 ℃ is the very end of the film range and still belongs to it.
    typeOver(w->temperature, "300");
    EXPECT_EQ(w->tolerance.caption(), "±0.75 ℃（±0.267 Ω）");
    // The element's construction survives a change to another type that has one.
    choose(w->typeList, "Pt1000");
    EXPECT_EQ(w->elementList.item(w->elementList.currentIndex()), "薄膜") << "kept";
}

}  // namespace
}  // namespace kelvora::engineer
