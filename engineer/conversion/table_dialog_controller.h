// SPDX-License-Identifier: MIT
#pragma once

#include <array>
#include <optional>

#include "engineer/conversion/graduation_table.h"
#include "engineer/shared_settings.h"
#include "ui/controls.h"

namespace kelvora::engineer {

// The controls of the dialog 分度表, by caption.
struct TableDialogControls {
    ui::ChoiceList& kind;             // 分度表: E(t) and t(E), or R(t) and t(R)
    ui::TextField& start;             // 起点, in the unit of the table's first column
    ui::TextField& end;               // 终点
    ui::TextField& step;              // 步长
    std::array<ui::Label*, 3> units;  // beside the three
    ui::ChoiceList& format;           // 格式: GBK text or CSV
    ui::Label& status;                // why the table cannot be written
};

// The dialog without its toolkit: the two kinds of table of the window's sensor, the range in
// the first column's unit, and the table the window's settings make of them.
class TableDialogController {
public:
    // For settings that make a sensor.
    TableDialogController(TableDialogControls controls, SharedSettings settings);
    TableDialogController(const TableDialogController&) = delete;
    TableDialogController& operator=(const TableDialogController&) = delete;

    // The table to write, or nothing with the reason on the status line.
    std::optional<PlannedTable> plan();
    // A file that refused the table, on the status line, so that another can be named.
    void refused(const std::string& said) { m_controls.status.setCaption(said); }

private:
    void kindChosen();
    table::TableKind kind() const;

    TableDialogControls m_controls;
    SharedSettings m_settings;
    std::array<table::TableKind, 2> m_kinds;
    ui::Subscriptions m_handlers;  // on the controls above; they end first
};

}  // namespace kelvora::engineer
