// SPDX-License-Identifier: MIT
// The engineer's window's controller with the library's other families: each type's own
// coefficients laid out from the names and units it gives, typed over, refused and restored.
#include "tests/engineer/engineer_controller_fixture.h"

namespace kelvora::engineer {
namespace {

// Works the window through in-memory controls for types whose coefficients differ in name and
// number: choosing a type relabels one set of five fields, and typing in a field recomputes the
// signal or refuses the value on the status line. The fixture's `w` holds the controls, the view
// and the controller that the tests act on and then read. The last test carries the remembered
// sets into a window opened again. captions makes a vector of the labels so that one comparison
// covers all five, an unused one being an empty text.
std::vector<std::string> captions(const std::array<ui::MemoryLabel, kMostCoefficients>& labels) {
    std::vector<std::string> texts;
    for (const ui::MemoryLabel& label : labels) texts.push_back(label.caption());
    return texts;
}

TEST_F(EngineerControllerTest, lays_out_each_familys_coefficients_from_its_names) {
    struct Case {
        const char* type;
        std::vector<std::string> names;
        std::vector<std::string> units;
        bool alphaDeltaBeta;
    };
    const Case cases[] = {
        {"Pt100", {"R0", "A", "B", "C", ""}, {"Ω", "℃⁻¹", "℃⁻²", "℃⁻⁴", ""}, true},
        {"Pt100-3926", {"R0", "A", "B", "C", ""}, {"Ω", "℃⁻¹", "℃⁻²", "℃⁻⁴", ""}, true},
        {"Ni1000-6180", {"R0", "A", "B", "D", "F"}, {"Ω", "℃⁻¹", "℃⁻²", "℃⁻⁴", "℃⁻⁶"}, false},
        {"NTC", {"A", "B", "C", "tmin", "tmax"}, {"K⁻¹", "K⁻¹", "K⁻¹", "℃", "℃"}, false},
        {"NTC-beta", {"R0", "β", "t0", "tmin", "tmax"}, {"Ω", "K", "℃", "℃", "℃"}, false},
    };
    for (const Case& c : cases) {
        choose(w->typeList, c.type);
        EXPECT_EQ(w->view.settings, Settings::Calibration) << c.type;
        EXPECT_EQ(captions(w->names), c.names) << c.type;
        EXPECT_EQ(captions(w->units), c.units) << c.type;
        // Five names are listed for each type, so an empty last one means four coefficients: 5 − 1
        // for Pt100, 5 for NTC.
        EXPECT_EQ(w->view.coefficients, c.names.size() - (c.names.back().empty() ? 1 : 0));
        EXPECT_EQ(w->view.alphaDeltaBetaShown, c.alphaDeltaBeta) << c.type;
    }
    // Relies on NTC-beta being the last case, still chosen after the loop.
    EXPECT_EQ(w->fifth.text(), "150") << "NTC-beta's tmax";
    choose(w->typeList, "K");
    EXPECT_EQ(w->view.settings, Settings::Junction);
}

TEST_F(EngineerControllerTest, a_thermistors_own_set_converts_is_refused_and_restored) {
    choose(w->typeList, "NTC-beta");
    EXPECT_EQ(w->R0.text(), "10000");
    // The fields go by position: here A holds β, and C, the fourth, holds tmin.
    EXPECT_EQ(w->A.text(), "3950") << "β";
    EXPECT_EQ(w->classList.count(), 0) << "no class";
    typeOver(w->temperature, "50");
    EXPECT_EQ(w->signal.text(), "3588.183");

    typeOver(w->R0, "20000");
    EXPECT_EQ(w->signal.text(), "7176.365");
    typeOver(w->A, "-3950");
    EXPECT_EQ(w->signal.text(), "");
    EXPECT_EQ(w->status.caption(),
              "校准系数 β = -3950 使 R(t) 在 -55 ℃ 处上升，未使用：R(t) 在 -55～150 ℃ 内应下降");
    // β is put right first, so that the next refusal can only be about tmin.
    typeOver(w->A, "3950");
    typeOver(w->C, "160");  // tmin
    EXPECT_EQ(
        w->status.caption(),
        "校准系数 tmin = 160 ℃ 不能作范围的一端，未使用：两端应高于 −273.15 ℃，且下端低于上端")
        << "the one typed out of place, not tmax";

    // R0 was still 20000; the signal's return to 3588.183 shows that the whole set is restored,
    // not just the refused value.
    w->controller.restoreStandard();
    EXPECT_EQ(w->A.text(), "3950");
    EXPECT_EQ(w->signal.text(), "3588.183");
}

TEST_F(EngineerControllerTest, any_r0_is_typed_in_and_remembered_with_every_coefficient) {
    choose(w->typeList, "Pt200");
    typeOver(w->temperature, "0");
    typeOver(w->R0, "250");
    EXPECT_EQ(w->signal.text(), "250.000");
    EXPECT_EQ(w->classList.item(0), "AA级") << "IEC 60751's classes on the α 0.00385 curve";

    choose(w->typeList, "Ni100-6180");
    typeOver(w->temperature, "100");
    EXPECT_EQ(w->signal.text(), "161.779");
    typeOver(w->fifth, "-2.5e-17");
    const Remembered kept = w->controller.remembered();
    EXPECT_EQ(kept.calibrations.at("Pt200").front(), "250");
    EXPECT_EQ(kept.calibrations.at("Ni100-6180"),
              (std::vector<std::string>{"100", "0.005485", "6.65e-06", "2.805e-11", "-2.5e-17"}));

    open(kept, "K");
    choose(w->typeList, "Ni100-6180");
    EXPECT_EQ(w->fifth.text(), "-2.5e-17") << "the set comes back";
}

}  // namespace
}  // namespace kelvora::engineer
