// SPDX-License-Identifier: MIT
#pragma once

#include <kelvora/kelvora.h>

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engineer/chosen_sensor.h"
#include "engineer/conversion/engineer_view.h"
#include "engineer/conversion/remembered.h"
#include "engineer/shared_settings.h"
#include "ui/controls.h"

namespace kelvora::engineer {

// The most coefficients a type takes: nickel's R0, A, B, D, F; a thermistor's five.
inline constexpr std::size_t kMostCoefficients = 5;

// The engineer's window's controls, by caption.
struct EngineerControls {
    ui::ChoiceList& type;            // 分度号: every type, under its family's heading
    ui::ChoiceList& unit;            // 温度单位: ℃, ℉, K
    ui::CheckBox& exact;             // 精确反算
    ui::ChoiceList& toleranceClass;  // 允差等级
    ui::TextField& temperature;      // 温度
    ui::TextField& signal;           // 电势 or 阻值
    ui::TextField& junction;         // 参考端温度, thermocouples only
    // The chosen type's own set, as many as it takes (R0, A, B, C; …), their captions and units.
    std::array<ui::TextField*, kMostCoefficients> coefficients;
    std::array<ui::Label*, kMostCoefficients> coefficientNames;
    std::array<ui::Label*, kMostCoefficients> coefficientUnits;
    ui::TextField& alphaDeltaBeta;  // α, δ, β: fills A, B, C of the Callendar–Van Dusen form
    ui::Label& signalName;          // "电势" or "阻值"
    ui::Label& signalUnit;          // "mV" or "Ω"
    ui::Label& temperatureUnit;     // the unit's symbol beside 温度
    ui::Label& junctionUnit;        // and beside 参考端温度
    ui::Label& sensitivity;
    ui::Label& tolerance;
    ui::Label& status;  // why nothing is converted; empty when all is
    // The types read through leads: 接线 (2, 3, 4 wires), each lead's Ω, the 3-wire mismatch
    // and the error the leads would cause left in; 元件, the construction the class is for.
    ui::ChoiceList& wiring;
    ui::TextField& leadResistance;
    ui::TextField& mismatch;
    ui::Label& leadError;
    ui::ChoiceList& element;
};

// The engineer's window without its toolkit. The field typed in is the input and the other
// field follows at each keystroke; a change of type, unit, junction, coefficients, class or
// the check box converts the last input again. Every number comes from libkelvora. What
// cannot be converted is said on the status line in the window's own words, and the field
// that would show it stays empty; the input keeps what was typed.
class EngineerController {
public:
    // Opens on `thermocouple`, the main window's type, with what was remembered.
    EngineerController(EngineerControls controls, EngineerView& view, Remembered remembered,
                       std::string_view thermocouple);
    EngineerController(const EngineerController&) = delete;
    EngineerController& operator=(const EngineerController&) = delete;

    void restoreStandard();  // 恢复标准值: the type's own set
    // The curve's values at t in the window's unit, for the pointer over it.
    std::optional<CurvePoint> pointAt(double t) const;

    const Remembered& remembered() const { return m_remembered; }
    // Says `note` on the status line, as a problem, until the next conversion clears it.
    void tell(std::string_view note);
    // Runs after each change of what is remembered.
    void onRemember(ui::Handler handler) { m_onRemember = std::move(handler); }

    // What the settings make, for the window's other tabs; the handler runs after each change.
    SharedSettings shared() const;
    void onSharedChange(ui::Handler handler) { m_onSharedChange = std::move(handler); }

private:
    enum class Input { Temperature, Signal };
    // The sensor the settings make and the leads it is read through, or why they make none
    // ("" while one is unfinished).
    struct Setup {
        std::optional<ChosenSensor> sensor;
        std::string problem;
        std::optional<Leads> leads = std::nullopt;
    };

    void typeChosen();
    void unitChosen();
    void classChosen();
    void typed(Input input);
    void coefficientTyped(int index);
    void alphaDeltaBetaTyped();
    void settingChanged();

    Setup setUp() const;
    Setup sensorSetUp() const;
    Setup calibratedSetUp(const Sensor& standard) const;
    Setup withLeads(Setup setup) const;
    void refresh();  // the settings read again, the curve drawn, the last input converted
    void sharedChanged();
    void drawCurve();
    void convert();
    void showNothing(const std::string& status);

    void fillClasses(const std::vector<std::string_view>& classes);
    void fillElements(const std::vector<Element>& elements);
    void fillCoefficients();
    std::vector<std::string> standardCoefficients() const;
    std::vector<std::string> typedCoefficients() const;
    void remember();

    void write(ui::TextField& field, std::string_view text);  // the handlers here stand aside
    std::string_view typeName() const;
    std::string_view unitSymbol() const { return unitInfo(m_unit).symbol; }
    Inverse inverse() const;
    std::optional<std::string_view> chosenClass() const;
    Element chosenElement() const;

    EngineerControls m_controls;
    EngineerView& m_view;
    Remembered m_remembered;
    Remembered m_handedOn;  // as onRemember's handler last saw it
    ui::Handler m_onRemember;
    ui::Handler m_onSharedChange;

    std::vector<std::string_view> m_types;
    std::vector<std::string_view> m_classes;  // of the chosen type, as the list shows them
    std::vector<Element> m_elements;          // the same
    Unit m_unit;
    bool m_thermocouple = true;                        // the chosen type is one
    bool m_calibrates = false;                         // the chosen type takes a set of its own
    std::vector<std::string_view> m_coefficientNames;  // the chosen type's: R0, A, B, C …
    bool m_cvd = false;             // in the Callendar–Van Dusen form, which α, δ, β fill
    Limits m_range{};               // °C: the chosen type's
    std::string_view m_signalUnit;  // the chosen type's: "mV", "Ω"
    Input m_input = Input::Temperature;
    Setup m_setup;
    int m_quiet = 0;               // writes from code under way: the change handlers stand aside
    ui::Subscriptions m_handlers;  // on the controls above; they end first
};

}  // namespace kelvora::engineer
