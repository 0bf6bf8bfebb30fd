// SPDX-License-Identifier: MIT
#pragma once

#include <optional>
#include <string>

#include "engineer/shared_settings.h"
#include "engineer/text_table.h"
#include "ui/controls.h"

namespace kelvora::engineer {

// The controls of the tab 接线诊断.
struct DiagnosisControls {
    ui::TextField& reading;     // 读数: the sensor's signal, as the instrument has it
    ui::TextField& terminal;    // 端子温度, thermocouples: what the instrument compensates
    ui::TextField& cable;       // 接线盒温度, thermocouples: where the extension wire begins
    ui::TextField& leads;       // 每根导线电阻, resistance thermometers, Ω
    ui::TextField& expectLow;   // 工艺温度 …
    ui::TextField& expectHigh;  // … to, in the window's unit
    ui::Label& readingUnit;     // the signal's unit
    ui::Label& terminalUnit;    // the window's unit's symbol, beside each temperature
    ui::Label& cableUnit;
    ui::Label& expectUnit;
    ui::Label& status;  // why there are no rows; empty when there are
};

// What the tab shows besides the controls of the contract.
class DiagnosisView {
public:
    virtual ~DiagnosisView() = default;
    virtual void showRows(const TextTable& rows) = 0;  // no rows: nothing to show
    // The inputs of a sensor with a reference junction (端子温度, 接线盒温度) or of one
    // without (每根导线电阻).
    virtual void showInputsFor(bool junction) = 0;
};

// What the reading would mean under each common mistake on the window's sensor, made again at
// each keystroke and each change of the window's settings; every row comes from libkelvora's
// diagnose. A field left empty is not given.
class DiagnosisController {
public:
    DiagnosisController(DiagnosisControls controls, DiagnosisView& view, SharedSettings settings);
    DiagnosisController(const DiagnosisController&) = delete;
    DiagnosisController& operator=(const DiagnosisController&) = delete;

    // The window's settings changed: temperatures typed in another unit are taken into the new
    // one.
    void settingsChanged(SharedSettings settings);

    const TextTable& rows() const { return m_rows; }

private:
    void build();
    void showUnits();
    // The rows, or why there are none ("" while something is being typed).
    std::string diagnosed(const ChosenSensor& sensor);

    DiagnosisControls m_controls;
    DiagnosisView& m_view;
    SharedSettings m_settings;
    FixedTable m_rows;
    bool m_moving = false;         // while temperatures are written in a new unit
    ui::Subscriptions m_handlers;  // on the controls above; they end first
};

}  // namespace kelvora::engineer
