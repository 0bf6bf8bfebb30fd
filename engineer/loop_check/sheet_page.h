// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

#include "engineer/loop_check/loop_sheet.h"

class QPagedPaintDevice;

namespace kelvora::engineer {

// The loop-check sheet on A4 pages of a printer or a PDF: the title, what the sheet is for and
// `date`, the table with its empty columns ruled for the pen, and lines for the tag, the checker
// and the date. A sheet of many points takes smaller rows to stay on one page, down to a
// height still read easily; more points go on over more pages, each under the headings.
void printSheet(QPagedPaintDevice& device, const LoopSheet& sheet, const QString& date);

}  // namespace kelvora::engineer
