// SPDX-License-Identifier: MIT
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engineer/paste/pasted_column.h"
#include "engineer/shared_settings.h"
#include "engineer/text_table.h"
#include "ui/controls.h"

namespace kelvora::engineer {

// The controls of the tab 批量转换.
struct PasteControls {
    ui::OptionGroup& direction;  // 温度→信号, 信号→温度
    ui::Label& status;           // how far it went, what was not converted, or why nothing is
};

// What the tab shows besides the controls of the contract.
class PasteView {
public:
    virtual ~PasteView() = default;
    virtual void showTable(const TextTable& table) = 0;  // a new table, none of its rows shown
    virtual void showRows(int count) = 0;                // its first `count` rows are ready
    virtual void showProgress(std::size_t done, std::size_t total) = 0;  // lines
    // While running, the view calls convertSome whenever the window is free.
    virtual void showRunning(bool running) = 0;
    // Whether the status line says why nothing converts, or how the conversion goes.
    virtual void showProblem(bool problem) = 0;
};

// The pasted column on the window's settings and the direction chosen, converted a slice at a
// time. A change of settings or direction converts the same text again from its first line.
class PasteController {
public:
    PasteController(PasteControls controls, PasteView& view, SharedSettings settings);
    PasteController(const PasteController&) = delete;
    PasteController& operator=(const PasteController&) = delete;

    void paste(std::string text);  // the clipboard's text, "" when it holds none
    void settingsChanged(SharedSettings settings);
    bool convertSome();  // a slice of lines; false once there is nothing more to convert
    void cancel();       // 取消: the lines converted so far stay

    bool running() const { return m_running; }
    const TextTable& table() const;
    std::string fileName() const;  // for the table saved, without its suffix

private:
    void start();
    void finish(bool cancelled);
    std::string outcome() const;
    void tell(const std::string& status, bool problem);
    PasteDirection direction() const;

    PasteControls m_controls;
    PasteView& m_view;
    SharedSettings m_settings;
    std::shared_ptr<const std::string> m_text;  // nothing before the first paste
    std::optional<PastedColumn> m_column;
    FixedTable m_nothing;  // the table while there is no column
    bool m_running = false;
    ui::Subscriptions m_handlers;  // on the controls above; they end first
};

}  // namespace kelvora::engineer
