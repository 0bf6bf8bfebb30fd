// SPDX-License-Identifier: MIT
// The engineer's window's controller on in-memory controls: live conversions through
// libkelvora with the junction, the unit, calibrated sets and the exact inverse; sensitivity,
// tolerance, the curve; refusals on the status line; what is remembered.
#include "tests/engineer/engineer_controller_fixture.h"

namespace kelvora::engineer {
namespace {

TEST_F(EngineerControllerTest,
       opens_on_the_given_thermocouple_with_every_type_in_window_order_under_its_family) {
    // Counted against the library's own list, so a type added there must show up here. The indices
    // below assume the present order.
    ASSERT_EQ(w->typeList.count(), int(types().size()));
    using Heading = std::pair<int, std::string>;
    // Each heading is paired with the index of the first entry under it and takes no index itself.
    // The thermocouples S to T fill 0 to 7, Pt10 opens the next family at 8, and G53 closes it at
    // 18.
    EXPECT_EQ(w->typeList.headings(), (std::vector<Heading>{{0, "热电偶"},
                                                            {8, "热电阻"},
                                                            {19, "铂电阻（其他曲线与 R0）"},
                                                            {25, "镍电阻"},
                                                            {27, "NTC 热敏电阻"}}));
    EXPECT_EQ(w->typeList.item(0), "S");
    EXPECT_EQ(w->typeList.item(7), "T");
    EXPECT_EQ(w->typeList.item(8), "Pt10");
    EXPECT_EQ(w->typeList.item(16), "Pt500");
    EXPECT_EQ(w->typeList.item(18), "G53");
    EXPECT_EQ(w->typeList.text(), "K");
    EXPECT_EQ(w->unitList.text(), "℃");
    EXPECT_EQ(w->unitList.count(), 3);
    EXPECT_EQ(w->junction.text(), "0");
    EXPECT_EQ(w->view.settings, Settings::Junction);
    EXPECT_EQ(w->signalName.caption(), "电势");
    EXPECT_EQ(w->signalUnit.caption(), "mV");
    EXPECT_EQ(w->classList.item(0), "1级");
    EXPECT_EQ(w->status.caption(), "");

    // K is also the fixture's default, so a second opening on J shows that the type passed in
    // decides the selection.
    open({}, "J");
    EXPECT_EQ(w->typeList.text(), "J");
}

// The field typed in converts into the other at each key, with the settings given.
TEST_F(EngineerControllerTest, converts_the_field_typed_in_with_junction_unit_and_inverse) {
    struct Case {
        const char* type;
        const char* unit;
        const char* junction;
        bool exact;
        bool fromTemperature;
        const char* typed;
        const char* shown;
    };
    // With the junction at 25 ℃, 100 ℃ gives 4.096 − 1.000 = 3.096 mV. Back from 3.096 mV the
    // plain inverse gives 99.97 and the exact one 100.00. The ℉ and K rows are the same point in
    // other units: 212 ℉ and 373.15 K are both 100 ℃, with the junction at 0 ℃.
    const Case cases[] = {
        {"K", "℃", "0", false, true, "100", "4.096"},
        {"K", "℃", "25", false, true, "100", "3.096"},
        {"K", "℃", "25", false, false, "3.096", "99.97"},
        {"K", "℃", "25", true, false, "3.096", "100.00"},
        {"K", "℉", "32", false, true, "212", "4.096"},
        {"K", "K", "273.15", false, true, "373.15", "4.096"},
        {"S", "℃", "0", false, false, "10", "1035.60"},
        {"Pt100", "℃", "0", false, true, "100", "138.506"},
        {"Pt100", "℉", "0", false, false, "138.5055", "212.00"},
        {"Pt1000", "℃", "0", false, true, "-200", "185.200"},
        // The table's value at −200 °C, rounded a little beyond the range.
        {"Pt100", "℃", "0", false, false, "18.52", "-200.00"},
        {"Pt100", "℃", "0", true, false, "18.52", "-200.00"},
        {"Cu50", "℃", "0", false, true, "100", "71.400"},
    };
    // All rows share one window, so each sets every setting anew; one left out would carry over
    // from the row before.
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.type) + " " + c.typed);
        choose(w->typeList, c.type);
        // The unit comes before the junction because a change of unit rewrites the junction's
        // text, 25 ℃ becoming 77 ℉. Typed after it, the junction is read in the row's own unit.
        choose(w->unitList, c.unit);
        typeOver(w->junction, c.junction);
        // A click toggles the box, so it is clicked only where its state differs from the row's.
        if (w->exact.isChecked() != c.exact) w->exact.click();
        typeOver(c.fromTemperature ? w->temperature : w->signal, c.typed);
        EXPECT_EQ((c.fromTemperature ? w->signal : w->temperature).text(), c.shown);
        // The field typed in keeps its text as typed: "10" is not reformatted to "10.000".
        EXPECT_EQ((c.fromTemperature ? w->temperature : w->signal).text(), c.typed);
        EXPECT_EQ(w->status.caption(), "");
    }
}

TEST_F(EngineerControllerTest, a_change_of_any_setting_converts_the_last_input_again) {
    // The signal is now the input, and the changes below must recompute the temperature from it
    // without any more typing in it.
    typeOver(w->signal, "4.096");
    EXPECT_EQ(w->temperature.text(), "99.96");
    w->exact.click();
    EXPECT_EQ(w->temperature.text(), "99.99");
    // The junction's 1.000 mV is added to the reading: 4.096 + 1.000 = 5.096 mV, which K reaches
    // at 124.31 ℃.
    typeOver(w->junction, "25");
    EXPECT_EQ(w->temperature.text(), "124.31");
    // J reads in mV as K does, so the reading can stay the input and only the temperature moves.
    choose(w->typeList, "J");
    EXPECT_EQ(w->signal.text(), "4.096") << "the reading stays the input";
    EXPECT_EQ(w->temperature.text(), "101.92");

    // A reading in mV means nothing in Ω: the temperature it gave becomes the input.
    choose(w->typeList, "Pt100");
    EXPECT_EQ(w->temperature.text(), "101.92");
    EXPECT_EQ(w->signal.text(), "139.234");

    // A typed temperature stays where the sensor is, the junction where the terminals are.
    choose(w->typeList, "K");
    // The junction is still at 25 ℃, kept while Pt100 was chosen, hence 3.096 and not 4.096.
    typeOver(w->temperature, "100");
    EXPECT_EQ(w->signal.text(), "3.096");
    // Both temperatures are rewritten for the same physical state: 25 × 1.8 + 32 = 77 and 100 ×
    // 1.8 + 32 = 212. The signal must therefore not move.
    choose(w->unitList, "℉");
    EXPECT_EQ(w->junction.text(), "77");
    EXPECT_EQ(w->temperatureUnit.caption(), "℉");
    EXPECT_EQ(w->junctionUnit.caption(), "℉");
    EXPECT_EQ(w->temperature.text(), "212");
    EXPECT_EQ(w->signal.text(), "3.096");
    choose(w->unitList, "K");
    EXPECT_EQ(w->temperature.text(), "373.15");
    EXPECT_EQ(w->signal.text(), "3.096");
    EXPECT_EQ(w->status.caption(), "");
    // 400 K is 126.85 ℃. Taken as still in ℃ or ℉, the same digits would give another signal.
    typeOver(w->temperature, "400");
    EXPECT_EQ(w->signal.text(), "4.200") << "typed after the change, in the new unit";
}

TEST_F(EngineerControllerTest,
       a_calibrated_set_typed_in_converts_and_restore_brings_back_the_standard) {
    choose(w->typeList, "Pt1000");
    EXPECT_EQ(w->view.settings, Settings::Calibration);
    EXPECT_EQ(w->R0.text(), "1000");
    EXPECT_EQ(w->A.text(), "0.0039083");
    EXPECT_EQ(w->B.text(), "-5.775e-07");
    EXPECT_EQ(w->C.text(), "-4.1833028e-12");
    // −200 ℃ is chosen because C enters the Callendar–Van Dusen equation only below 0 ℃; at a
    // positive temperature the change of C below would not show.
    typeOver(w->temperature, "-200");
    EXPECT_EQ(w->signal.text(), "185.200");

    // The term is R0·C·(t − 100)·t³, and (−300)·(−200)³ is 2.4e9. C moves by about 3e-16, so the
    // resistance rises by about 0.0007 Ω, just enough to turn the third decimal.
    typeOver(w->C, "-4.183e-12");
    EXPECT_EQ(w->signal.text(), "185.201");

    // The three numbers fill A, B and C, and the temperature typed earlier is converted again with
    // them.
    typeOver(w->alphaDeltaBeta, "0.00385055, 1.4999, 0.10863");
    // α(1 + δ/100), −αδ/10⁴, −αβ/10⁸ as they are, without the last digits' rounding noise.
    EXPECT_EQ(w->A.text(), "0.00390830439945");
    EXPECT_EQ(w->B.text(), "-5.775439945e-07");
    EXPECT_EQ(w->C.text(), "-4.182852465e-12");
    EXPECT_EQ(w->signal.text(), "185.199");

    // Restoring also clears the α, δ, β field, so that no text stays there that the coefficients
    // no longer follow, and converts −200 ℃ again by itself.
    w->controller.restoreStandard();
    EXPECT_EQ(w->C.text(), "-4.1833028e-12");
    EXPECT_EQ(w->alphaDeltaBeta.text(), "");
    EXPECT_EQ(w->signal.text(), "185.200");

    // Cu50 is a resistance type too, yet has neither a junction nor coefficients to set, so
    // Calibration must not be left showing.
    choose(w->typeList, "Cu50");
    EXPECT_EQ(w->view.settings, Settings::None);
}

TEST_F(EngineerControllerTest, shows_the_sensitivity_and_the_tolerance_at_the_point) {
    struct Case {
        const char* type;
        const char* unit;
        const char* cls;  // as listed; "" for the first
        const char* t;
        const char* sensitivity;
        const char* tolerance;
    };
    // The tolerance in signal units is the one in temperature times the sensitivity: 1.5 ℃ × 41.37
    // µV/℃ is about 62 µV, or 0.062 mV. In ℉ the same point, 932 ℉ = 500 ℃, has 42.63 / 1.8 =
    // 23.68 µV/℉ and 2.00 × 1.8 = 3.60 ℉, while ±0.085 mV stays. At 1100 ℃ K still converts, so
    // the sensitivity is shown, but the class does not reach so far.
    const Case cases[] = {
        {"K", "℃", "", "100", "41.37 µV/℃", "±1.50 ℃（±0.062 mV）"},
        {"K", "℃", "1级", "500", "42.63 µV/℃", "±2.00 ℃（±0.085 mV）"},
        {"K", "℉", "1级", "932", "23.68 µV/℉", "±3.60 ℉（±0.085 mV）"},
        {"K", "℃", "1级", "1100", "37.85 µV/℃", "1100.00 ℃ 不在1级的适用范围（-40～1000 ℃）内"},
        {"B", "℃", "", "1000", "9.12 µV/℃", "±2.50 ℃（±0.023 mV）"},
        {"Pt100", "℃", "A级", "100", "0.3793 Ω/℃", "±0.35 ℃（±0.133 Ω）"},
        {"Cu50", "℃", "", "100", "0.2142 Ω/℃", "Cu50 没有允差等级"},
        {"BA1", "℃", "", "100", "0.1772 Ω/℃", "BA1 没有允差等级"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.type) + " " + c.t);
        choose(w->typeList, c.type);
        choose(w->unitList, c.unit);
        // Chosen after the type, since the list's entries depend on it.
        if (*c.cls) choose(w->classList, c.cls);
        typeOver(w->temperature, c.t);
        EXPECT_EQ(w->sensitivity.caption(), c.sensitivity);
        EXPECT_EQ(w->tolerance.caption(), c.tolerance);
    }
    // The first entry's class depends on the type, so an index in the list must not be taken for a
    // class number.
    choose(w->typeList, "B");
    EXPECT_EQ(w->classList.item(0), "2级") << "B has no class 1";
}

// Nothing is shown for what cannot be converted, and the status line says why in the window's
// words, with the range; the input keeps what was typed.
TEST_F(EngineerControllerTest, says_on_the_status_line_why_a_field_cannot_be_converted) {
    struct Case {
        const char* type;
        // A pointer to member names the field without a window, so the table can be built once and
        // applied to the new window of each row.
        ui::MemoryTextField Window::*field;
        const char* typed;
        const char* why;
    };
    using T = Window;
    // For platinum the message names the end of the range where the curve fails. With B = 5 the
    // slope at −200 ℃ is about 2·5·(−200), far below 0. With A = 0 only B is left above 0 ℃, and
    // as it is negative the curve falls at 850 ℃. A text over 24 characters is cut there: a to x,
    // then the ellipsis.
    const Case cases[] = {
        {"K", &T::temperature, "2000", "温度 2000 ℃ 超出 K 的范围（-270～1372 ℃）"},
        {"K", &T::signal, "60", "电势 60 mV 超出 K 的范围（-5.891～54.886 mV）"},
        {"K", &T::temperature, "abc", "温度“abc”不是数字"},
        // Not yet a number: said, though a digit more may make one.
        {"K", &T::temperature, "-", "温度“-”还不是完整的数"},
        {"K", &T::junction, "-", "参考端温度“-”还不是完整的数"},
        {"Pt100", &T::R0, "-", "校准系数 R0“-”还不是完整的数"},
        {"Pt100", &T::A, "1e", "校准系数 A“1e”还不是完整的数"},
        // A long text is repeated in part, so that the reason stays in sight.
        {"K", &T::temperature, "1000000000000000000000000000000000000000",
         "温度 100000000000000000000000… ℃ 超出 K 的范围（-270～1372 ℃）"},
        {"K", &T::temperature, "abcdefghijklmnopqrstuvwxyz",
         "温度“abcdefghijklmnopqrstuvwx…”不是数字"},
        {"K", &T::junction, "2000", "参考端温度 2000 ℃ 超出 K 的范围（-270～1372 ℃）"},
        {"K", &T::junction, "x", "参考端温度“x”不是数字"},
        {"K", &T::junction, "", "参考端温度为空"},
        {"Pt100", &T::signal, "500", "阻值 500 Ω 超出 Pt100 的范围（18.518～390.482 Ω）"},
        {"Pt100", &T::R0, "0", "校准系数 R0 = 0 Ω 应大于 0 Ω，未使用"},
        {"Pt100", &T::A, "", "校准系数 A 为空"},
        {"Pt100", &T::B, "x", "校准系数 B“x”不是数字"},
        {"Pt100", &T::B, "5",
         "校准系数 B = 5 使 R(t) 在 -200 ℃ 处下降，未使用：R(t) 在 -200～850 ℃ 内应上升且大于 0 Ω"},
        {"Pt100", &T::C, "-1",
         "校准系数 C = -1 使 R(t) 在 -200 ℃ 处不大于 0 Ω，未使用：R(t) 在 -200～850 ℃ "
         "内应上升且大于 0 Ω"},
        {"Pt100", &T::A, "1e999", "校准系数 A 不是有限的数，未使用"},
        // The coefficient out of place, not the term where the harm shows.
        {"Pt100", &T::A, "0",
         "校准系数 A = 0 使 R(t) 在 850 ℃ 处下降，未使用：R(t) 在 -200～850 ℃ 内应上升且大于 0 Ω"},
        // No resistance thermometer has an R0 beyond 0.1 Ω … 1 MΩ: its lines would not fit.
        {"Pt100", &T::R0, "1e300", "校准系数 R0 = 1e300 Ω 超出热电阻的 0.1～1000000 Ω，未使用"},
        {"Pt100", &T::R0, "1e8", "校准系数 R0 = 1e8 Ω 超出热电阻的 0.1～1000000 Ω，未使用"},
        {"Pt100", &T::R0, "0.09", "校准系数 R0 = 0.09 Ω 超出热电阻的 0.1～1000000 Ω，未使用"},
        {"Pt100", &T::alphaDeltaBeta, "1, 2, x", "α, δ, β 应为以逗号分开的三个数"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        // A new window for each row, since a refused junction or coefficient would otherwise stay
        // and spoil the next one.
        open();
        choose(w->typeList, c.type);
        // A good conversion first fills the signal, the sensitivity and the point, so the checks
        // below show that they were cleared and not merely empty from the start.
        typeOver(w->temperature, "100");
        ui::MemoryTextField& field = (*w).*c.field;
        typeOver(field, c.typed);
        EXPECT_EQ(w->status.caption(), c.why);
        EXPECT_EQ(field.text(), c.typed);
        // Typing in the signal makes the temperature the output. In the other rows, junction and
        // coefficients included, the temperature remains the input and the signal is emptied.
        EXPECT_EQ((c.field == &T::signal ? w->temperature : w->signal).text(), "");
        EXPECT_EQ(w->sensitivity.caption(), "");
        EXPECT_FALSE(w->view.point.has_value());
    }

    open();
    // The range in the message moves with the junction: the low end −5.891 less 1.000 is −6.891.
    typeOver(w->junction, "25");
    typeOver(w->signal, "60");
    EXPECT_EQ(w->status.caption(), "电势 60 mV 超出 K 在参考端 25 ℃ 时的范围（-6.891～53.885 mV）");
    // The exact inverse reaches lower, to −7.457 mV, so the click must write the message anew
    // although 60 mV is refused either way.
    w->exact.click();
    EXPECT_EQ(w->status.caption(), "电势 60 mV 超出 K 在参考端 25 ℃ 时的范围（-7.457～53.886 mV）");
}

// Half typed, a number empties the other field and says why; an emptied field says nothing.
TEST_F(EngineerControllerTest, a_number_half_typed_empties_the_other_field_and_says_so) {
    typeOver(w->temperature, "100");
    for (const char* unfinished : {"-", "1e", "1e-"}) {
        typeOver(w->temperature, unfinished);
        EXPECT_EQ(w->signal.text(), "") << unfinished;
        EXPECT_EQ(w->status.caption(), "温度“" + std::string(unfinished) + "”还不是完整的数");
    }
    // Empty counts as nothing entered, unlike "-", so the message of the last half-typed number
    // must go too.
    typeOver(w->temperature, "");
    EXPECT_EQ(w->signal.text(), "");
    EXPECT_EQ(w->status.caption(), "");
    choose(w->typeList, "Pt100");
    typeOver(w->temperature, "100");
    // Two numbers of the three are an unfinished set: the signal is emptied without a message,
    // whereas a third that is no number is refused with one.
    typeOver(w->alphaDeltaBeta, "0.00385055, 1.4999");
    EXPECT_EQ(w->signal.text(), "");
    EXPECT_EQ(w->status.caption(), "");
}

TEST_F(EngineerControllerTest, the_curve_follows_the_settings_and_marks_the_point) {
    EXPECT_EQ(w->view.curve.temperatureAxis, "温度（℃）");
    EXPECT_EQ(w->view.curve.signalAxis, "电势（mV）");
    ASSERT_FALSE(w->view.curve.t.empty());
    // The curve runs over the whole range of the type, from −270 to 1372 ℃ for K, both ends
    // included.
    EXPECT_EQ(w->view.curve.t.front(), -270);
    EXPECT_EQ(w->view.curve.t.back(), 1372);
    EXPECT_NEAR(w->view.curve.signal.back(), 54.886, 5e-4);

    typeOver(w->temperature, "100");
    ASSERT_TRUE(w->view.point.has_value());
    EXPECT_EQ(w->view.point->t, 100);
    EXPECT_NEAR(w->view.point->signal, 4.0962, 1e-4);
    EXPECT_EQ(w->view.point->text, "100.00 ℃，4.096 mV");
    // pointAt reads the curve at a temperature nobody typed, and gives nothing beyond the type's
    // range.
    EXPECT_EQ(w->controller.pointAt(500)->text, "500.00 ℃，20.644 mV");
    EXPECT_FALSE(w->controller.pointAt(2000).has_value());

    // The count so far includes the curve drawn on opening. Only a rise is asked for, since typing
    // "25" is more than one change.
    const int drawn = w->view.curvesDrawn;
    typeOver(w->junction, "25");
    EXPECT_GT(w->view.curvesDrawn, drawn);
    EXPECT_NEAR(w->view.curve.signal.back(), 54.886 - 1.000, 5e-3) << "the junction's EMF off";
    choose(w->unitList, "℉");
    EXPECT_EQ(w->view.curve.temperatureAxis, "温度（℉）");
    // 1372 × 1.8 + 32 = 2501.6: the curve's points are in the chosen unit, not just its axis
    // title.
    EXPECT_NEAR(w->view.curve.t.back(), 2501.6, 1e-9);

    choose(w->typeList, "Pt100");
    EXPECT_EQ(w->view.curve.signalAxis, "阻值（Ω）");
    typeOver(w->B, "5");
    // An empty curve must be drawn over the old one, or the window would go on showing a set that
    // is not in use.
    EXPECT_TRUE(w->view.curve.t.empty()) << "a refused set draws no curve";
}

// The window saves what it is handed; a class chosen as the last change was once never handed.
TEST_F(EngineerControllerTest, a_class_chosen_last_is_handed_on_to_be_saved) {
    std::vector<std::string> saved;
    // The handler reads remembered() while it is being called, so the controller must store the
    // new class before it calls. Calling first would save the class before the change.
    w->controller.onRemember(
        [&] { saved.push_back(w->controller.remembered().thermocoupleClass); });
    choose(w->classList, "2级");
    // What is kept is the class itself, "2", not the list's label "2级".
    EXPECT_EQ(saved, std::vector<std::string>{"2"});
    choose(w->typeList, "Pt100");
    choose(w->classList, "A级");
    // The platinum class has a place of its own, so choosing it does not overwrite the
    // thermocouple's.
    EXPECT_EQ(w->controller.remembered().platinumClass, "A");
    EXPECT_EQ(saved.size(), 2u) << "the platinum class handed on too";
}

// Flat in doubles, R(t) would tell 325 ℃ for 100 Ω: refused, naming the coefficient.
TEST_F(EngineerControllerTest, a_set_whose_resistance_barely_changes_is_refused) {
    choose(w->typeList, "Pt100");
    // With B and C at 0 only A is left to make R(t) rise. 1e-300 times 850 vanishes when added to
    // 1 in a double, so R(t) is 100 Ω over the whole range and the inverse has no single answer.
    typeOver(w->B, "0");
    typeOver(w->C, "0");
    typeOver(w->A, "1e-300");
    typeOver(w->signal, "100");
    EXPECT_EQ(w->status.caption(),
              "校准系数 A = 1e-300 使 R(t) 在 -200～850 ℃ 内几乎不变，未使用：R(t) 应随温度上升");
    EXPECT_EQ(w->temperature.text(), "");
}

TEST_F(EngineerControllerTest, remembers_unit_junction_class_check_box_and_each_calibrated_set) {
    int remembered = 0;
    w->controller.onRemember([&] { ++remembered; });
    // Typed while the unit is still ℃; the later change to ℉ turns the text into 77, and that is
    // what is kept.
    typeOver(w->junction, "25");
    choose(w->classList, "2级");
    w->exact.click();
    choose(w->unitList, "℉");
    choose(w->typeList, "Pt100");
    choose(w->classList, "B级");
    typeOver(w->C, "-4.183e-12");
    choose(w->typeList, "Pt1000");
    typeOver(w->R0, "1000.5");
    // Only that the handler was called is checked, as the number of calls depends on the keys
    // typed.
    EXPECT_GT(remembered, 0);

    Remembered kept = w->controller.remembered();
    EXPECT_EQ(kept.unit, Unit::Fahrenheit);
    EXPECT_EQ(kept.junction, "77");
    EXPECT_TRUE(kept.exact);
    EXPECT_EQ(kept.thermocoupleClass, "2");
    EXPECT_EQ(kept.platinumClass, "B");
    ASSERT_EQ(kept.calibrations.size(), 2u);
    // A set is kept under its type's name as the fields' text, in the fields' order: R0 at 0, C at
    // 3. Editing Pt1000 must leave the set of Pt100 alone.
    EXPECT_EQ(kept.calibrations.at("Pt100")[3], "-4.183e-12");
    EXPECT_EQ(kept.calibrations.at("Pt1000")[0], "1000.5");

    // A set typed back to the standard's is no longer kept.
    typeOver(w->R0, "1000");
    EXPECT_EQ(w->controller.remembered().calibrations.count("Pt1000"), 0u);

    // kept was copied before R0 was typed back, so it still holds both sets. It opens on K, and
    // the set and class of platinum appear only once Pt100 is chosen.
    open(kept, "K");
    EXPECT_EQ(w->unitList.text(), "℉");
    EXPECT_EQ(w->junction.text(), "77");
    EXPECT_TRUE(w->exact.isChecked());
    EXPECT_EQ(w->classList.text(), "2级");
    choose(w->typeList, "Pt100");
    EXPECT_EQ(w->C.text(), "-4.183e-12");
    EXPECT_EQ(w->classList.text(), "B级");
}

}  // namespace
}  // namespace kelvora::engineer
