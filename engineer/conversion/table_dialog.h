// SPDX-License-Identifier: MIT
#pragma once

#include <QDialog>
#include <memory>
#include <optional>
#include <string>

#include "engineer/shared_settings.h"

namespace kelvora::engineer {

class TableDialogController;

// 分度表: the graduation table of the window's sensor with its settings, written to a file the
// user names. It builds its controls and forwards their events to its controller.
class TableDialog : public QDialog {
public:
    // For settings that make a sensor.
    TableDialog(QWidget* parent, SharedSettings settings);
    ~TableDialog() override;

    // Once the dialog has closed: what the status line says of the table, nothing when none
    // was written or asked for.
    const std::optional<std::string>& outcome() const { return m_outcome; }

private:
    void write();

    std::unique_ptr<TableDialogController> m_controller;
    std::optional<std::string> m_outcome;
};

}  // namespace kelvora::engineer
