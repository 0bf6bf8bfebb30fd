// SPDX-License-Identifier: MIT
#include "engineer/loop_check/loop_cells.h"

#include "common/number_text.h"

namespace kelvora::engineer {
namespace {

constexpr int kPercentDecimals = 2;
constexpr int kOutputDecimals = 3;  // 12.000 mA, 1.000 V

}  // namespace

std::vector<std::string> loopCells(const LoopCheckRow& row) {
    std::vector<std::string> cells{shortText(row.percent, kPercentDecimals),
                                   formatTemperature(row.temperature), formatSignal(row.signal)};
    // Rows with a source have five cells and others four, so the sheet's headings have to follow
    // the same rule.
    if (row.source) cells.push_back(formatSignal(*row.source));
    // A third of the way up 4 to 20 mA is 4 + 16 / 3, shown as 9.333.
    cells.push_back(formatFixed(row.output, kOutputDecimals));
    return cells;
}

}  // namespace kelvora::engineer
