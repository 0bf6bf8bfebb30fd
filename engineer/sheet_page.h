// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

#include "engineer/loop_sheet.h"

class QPagedPaintDevice;

namespace kelvora::engineer {

// The loop-check sheet on one A4 page of a printer or a PDF: the title, what the sheet is for
// and `date`, the table with its empty columns ruled for the pen, and lines for the tag, the
// checker and the date. A sheet of many points takes smaller rows to stay on the page.
void printSheet(QPagedPaintDevice& device, const LoopSheet& sheet, const QString& date);

}  // namespace kelvora::engineer
