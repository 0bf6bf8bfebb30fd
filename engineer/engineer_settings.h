// SPDX-License-Identifier: MIT
#pragma once

#include <QPoint>
#include <QSettings>
#include <optional>

#include "engineer/remembered.h"

namespace kelvora::engineer {

// What the window remembers, in QSettings. The file is the user's to edit: a value that cannot
// be used reads as nothing remembered, and the controller judges the texts as if typed.
Remembered readRemembered(const QSettings& settings);
void writeRemembered(QSettings& settings, const Remembered& remembered);

// The top-left corner of the window's frame where it was last.
std::optional<QPoint> readPosition(const QSettings& settings);
void writePosition(QSettings& settings, QPoint position);

}  // namespace kelvora::engineer
