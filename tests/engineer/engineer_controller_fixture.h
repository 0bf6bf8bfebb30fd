// SPDX-License-Identifier: MIT
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string_view>

#include "engineer/conversion/engineer_controller.h"
#include "ui/memory/memory_controls.h"

namespace kelvora::engineer {

// What the window would show besides the controls.
struct RecordingView : EngineerView {
    void showSettings(Settings s) override { settings = s; }
    void showLeads(bool shown) override { leadsShown = shown; }
    void showElements(bool shown) override { elementsShown = shown; }
    void showCoefficients(std::size_t count, bool alphaDeltaBeta) override {
        coefficients = count;
        alphaDeltaBetaShown = alphaDeltaBeta;
    }
    // Keeps just the latest curve but counts the calls, so a test can tell a redraw from a curve
    // left standing.
    void drawCurve(const Curve& c) override {
        curve = c;
        ++curvesDrawn;
    }
    // An empty p replaces the old point, so has_value() turns false once the mark is taken away.
    void markPoint(const std::optional<CurvePoint>& p) override { point = p; }

    // Starts at a value that a window opened on K replaces with Junction, so the opening test
    // proves that showSettings was called. The flags below start false, and an expected false
    // can't tell a call from none.
    Settings settings = Settings::None;
    bool leadsShown = false;
    bool elementsShown = false;
    std::size_t coefficients = 0;  // rows shown
    bool alphaDeltaBetaShown = false;
    Curve curve;
    int curvesDrawn = 0;
    std::optional<CurvePoint> point;
};

// The window's controls in memory, with its controller; handlers stay on their controls, so
// each opening has controls of its own.
struct Window {
    // R0, A, B, C and fifth go in by position, matching names[0] to names[4] and units[0] to
    // units[4]. The order must stay that of the coefficients, or a typed value lands under
    // another's name.
    Window(Remembered remembered, std::string_view type)
        : controller(EngineerControls{typeList,
                                      unitList,
                                      exact,
                                      classList,
                                      temperature,
                                      signal,
                                      junction,
                                      {&R0, &A, &B, &C, &fifth},
                                      {&names[0], &names[1], &names[2], &names[3], &names[4]},
                                      {&units[0], &units[1], &units[2], &units[3], &units[4]},
                                      alphaDeltaBeta,
                                      signalName,
                                      signalUnit,
                                      temperatureUnit,
                                      junctionUnit,
                                      sensitivity,
                                      tolerance,
                                      status,
                                      wiringList,
                                      leadResistance,
                                      mismatch,
                                      leadError,
                                      elementList},
                     view, std::move(remembered), type) {}

    ui::MemoryChoiceList typeList, unitList, classList, wiringList, elementList;
    ui::MemoryCheckBox exact;
    // The coefficients' fields by the Callendar–Van Dusen names they have for platinum.
    ui::MemoryTextField temperature, signal, junction, R0, A, B, C, fifth, alphaDeltaBeta,
        leadResistance, mismatch;
    // The constructor takes the addresses of elements 0 to 4, so kMostCoefficients must be at
    // least 5.
    std::array<ui::MemoryLabel, kMostCoefficients> names, units;
    ui::MemoryLabel signalName, signalUnit, temperatureUnit, junctionUnit, sensitivity, tolerance,
        status, leadError;
    RecordingView view;
    // Declared last because members are built in the order of declaration: the controls and the
    // view exist before the controller is handed them, and outlive it on destruction.
    EngineerController controller;
};

class EngineerControllerTest : public testing::Test {
protected:
    // The old window is destroyed before the new one is built; make_unique alone would have both
    // alive for a moment. References into the old window dangle after this call.
    void open(Remembered remembered = {}, std::string_view type = "K") {
        w.reset();
        w = std::make_unique<Window>(std::move(remembered), type);
    }
    // Gives each test a window on K with nothing remembered, so w is not null when the body
    // starts.
    void SetUp() override { open(); }

    // Picks the first entry whose text is equal. A missing entry fails the test without stopping
    // it and leaves the list as it was.
    static void choose(ui::MemoryChoiceList& list, std::string_view entry) {
        for (int i = 0; i < list.count(); ++i)
            if (list.item(i) == entry) return list.choose(i);
        ADD_FAILURE() << "no entry " << entry;
    }
    // Selects the field's text and types `keys` over it, a change per key.
    static void typeOver(ui::MemoryTextField& field, std::string_view keys) {
        // Empty keys leave the field empty, which is how tests clear one. Otherwise handlers see
        // each prefix on the way: "100" passes through "1" and "10".
        field.setText("");
        field.type(keys);
    }

    std::unique_ptr<Window> w;
};

}  // namespace kelvora::engineer
