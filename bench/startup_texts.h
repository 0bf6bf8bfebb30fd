// SPDX-License-Identifier: MIT
#pragma once

#include <QFont>
#include <QList>
#include <QString>
#include <optional>
#include <utility>

// The texts a window shows, each with its font: startup_probe lists the main window's, and
// startup_yardstick shows them again as plain labels.
using ShownTexts = QList<std::pair<QFont, QString>>;

bool writeShownTexts(const ShownTexts& texts, const char* path);

// Nothing when the file cannot be read whole: a list read only in part would time a lower
// floor than the main window's.
std::optional<ShownTexts> readShownTexts(const char* path);
