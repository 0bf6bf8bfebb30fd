// SPDX-License-Identifier: MIT
#pragma once

#include <QPoint>
#include <optional>

#include "engineer/conversion/remembered.h"
#include "ui/qt/settings_file.h"

namespace kelvora::engineer {

// What the window remembers, in its settings file. The file is the user's to edit: a value that
// cannot be used reads as nothing remembered, and the controller judges the texts as if typed.
Remembered readRemembered(const ui::SettingsFile& settings);
void writeRemembered(ui::SettingsFile& settings, const Remembered& remembered);

// The top-left corner of the window's frame where it was last.
std::optional<QPoint> readPosition(const ui::SettingsFile& settings);
void writePosition(ui::SettingsFile& settings, QPoint position);

}  // namespace kelvora::engineer
