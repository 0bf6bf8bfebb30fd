// SPDX-License-Identifier: MIT
#pragma once

#include <kelvora/kelvora.h>

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engineer/chosen_sensor.h"
#include "engineer/text_table.h"

namespace kelvora::engineer {

// A loop-check sheet as the tab shows, copies and prints it.
struct LoopSheet {
    FixedTable table;  // a row a check point, and the empty columns 实测 and 误差
    // What the printed page says the sheet is for: {"分度号", "K"}, {"量程", "0～500 ℃"} …
    std::vector<std::pair<std::string, std::string>> particulars;
};

// The sheet of `rows`, which `sensor` made for `request`, its output in `outputUnit`.
LoopSheet loopSheet(const ChosenSensor& sensor, const LoopCheckRequest& request,
                    const std::vector<LoopCheckRow>& rows, std::string_view outputUnit);

}  // namespace kelvora::engineer
