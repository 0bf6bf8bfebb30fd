// SPDX-License-Identifier: MIT
#pragma once

#include <optional>
#include <string>

#include "engineer/field_reading.h"
#include "engineer/loop_check/loop_sheet.h"
#include "engineer/shared_settings.h"
#include "ui/controls.h"

namespace kelvora::engineer {

// The controls of the tab 回路校验, by caption.
struct LoopCheckControls {
    ui::TextField& low;          // 量程下限, in the window's unit
    ui::TextField& high;         // 量程上限
    ui::TextField& outputLow;    // 输出 …
    ui::TextField& outputHigh;   // … to
    ui::ChoiceList& outputUnit;  // mA or V
    ui::TextField& points;       // 校验点, in %: "0, 25, 50, 75, 100"
    ui::Label& lowUnit;          // the window's unit's symbol, beside 量程下限
    ui::Label& highUnit;         // and beside 量程上限
    ui::Label& terminal;         // 端子温度, the window's 参考端温度, for thermocouples
    ui::Label& status;           // why there is no sheet; empty when there is one
};

// What the tab shows besides the controls of the contract.
class LoopCheckView {
public:
    virtual ~LoopCheckView() = default;
    virtual void showSheet(const LoopSheet& sheet) = 0;  // no rows: no sheet
    virtual void showTerminal(bool shown) = 0;           // 端子温度, thermocouples only
};

// The loop-check sheet of a transmitter on the window's sensor, made again at each keystroke
// and each change of the window's settings; every number comes from libkelvora's builder.
// What keeps it from being made is said on the status line, and the table is then empty.
class LoopCheckController {
public:
    LoopCheckController(LoopCheckControls controls, LoopCheckView& view, SharedSettings settings);
    LoopCheckController(const LoopCheckController&) = delete;
    LoopCheckController& operator=(const LoopCheckController&) = delete;

    // The window's settings changed: a range typed in another unit is taken into the new one.
    void settingsChanged(SharedSettings settings);

    const LoopSheet& sheet() const { return m_sheet; }

private:
    struct Request {
        std::optional<LoopCheckRequest> request;
        std::string problem;
    };

    Request read() const;
    std::string refusal(const LoopCheckRefused& refused) const;
    void build();
    void showUnit();
    std::string_view outputUnit() const;

    LoopCheckControls m_controls;
    LoopCheckView& m_view;
    SharedSettings m_settings;
    LoopSheet m_sheet;
    bool m_moving = false;  // while the range's ends are written in a new unit: one sheet after
    ui::Subscriptions m_handlers;  // on the controls above; they end first
};

}  // namespace kelvora::engineer
