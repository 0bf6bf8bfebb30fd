// SPDX-License-Identifier: MIT
#include "engineer/loop_check/loop_sheet.h"

#include "common/fill_text.h"
#include "common/number_text.h"
#include "engineer/engineer_texts.h"
#include "engineer/loop_check/loop_cells.h"
#include "engineer/tab_texts.h"

namespace kelvora::engineer {
namespace {

// Turns computed check rows into the table and the captioned particulars that the tab shows,
// copies and prints. The sensor decides the columns: a thermocouple gets two voltage columns,
// another sensor one for resistance. Headings and cells are built side by side and must agree in
// order and number. Headings keep their source words, for whoever shows them to translate, while
// the particulars are translated here.
constexpr int kSettingDecimals = 6;  // of the range and the terminals on the page

std::string shortNumber(double value) { return shortText(value, kSettingDecimals); }

}  // namespace

LoopSheet loopSheet(const ChosenSensor& sensor, const LoopCheckRequest& request,
                    const std::vector<LoopCheckRow>& rows, std::string_view outputUnit) {
    // Gives 2 + 2 + 3 = 7 columns with a junction and 2 + 1 + 3 = 6 without.
    const bool thermocouple = sensor.hasJunction();
    const std::string unit(unitInfo(sensor.unit()).symbol);
    const std::string output(outputUnit);
    const std::string terminal = shortNumber(sensor.junction());

    const auto column = [](std::string_view name, std::string_view unit, std::string detail = {}) {
        return Heading{std::string(name), std::move(detail), std::string(unit), false};
    };
    std::vector<Heading> headings{column(kPointHeading.source, kPercent),
                                  column(kTemperatureHeading.source, unit)};
    if (thermocouple) {
        headings.push_back(column(kEmfHeading, kEmfUnit, kEmfDetail.source));
        headings.push_back(
            column(kSourceHeading.source, kEmfUnit,
                   fillText(kSourceDetail, {{"terminal", terminal}, {"unit", unit}})));
    } else {
        headings.push_back(column(kResistanceHeading, kResistanceUnit));
    }
    // These three come last, so the cells that loopCells leaves out fall at the end of the line.
    for (const Phrase name : {kExpectedHeading, kMeasuredHeading, kErrorHeading})
        headings.push_back(column(name.source, output));

    std::vector<std::vector<std::string>> cells;
    for (const LoopCheckRow& row : rows) {
        std::vector<std::string> line = loopCells(row);
        // Makes one cell for each heading, which printSheet counts on when it reads every column
        // of a row. With 7 headings, a line of 5 cells gains two empty ones.
        line.resize(headings.size());  // 实测 and 误差 stay empty
        cells.push_back(std::move(line));
    }

    LoopSheet sheet{FixedTable(std::move(headings), std::move(cells)), {}};
    auto& particulars = sheet.particulars;
    // Must stay first: LoopCheckTab::fileName takes the type from the front entry.
    particulars.emplace_back(translated(kTypeCaption), sensor.name());
    // A request from 0 to 500 in ℃ reads 0～500 ℃.
    particulars.emplace_back(translated(kRangeCaption),
                             fillText(translated(kRangeValue), {{"low", shortNumber(request.low)},
                                                                {"high", shortNumber(request.high)},
                                                                {"unit", unit}}));
    particulars.emplace_back(
        translated(kOutputCaption),
        fillText(translated(kRangeValue), {{"low", shortNumber(request.outputLow)},
                                           {"high", shortNumber(request.outputHigh)},
                                           {"unit", output}}));
    if (thermocouple) particulars.emplace_back(translated(kTerminalCaption), terminal + " " + unit);
    // Present only for a sensor that has a calibration. The coefficients go through exactText
    // because six decimals would lose a value as small as −5.775e-7.
    if (const std::optional<Calibration> c = sensor.calibration())
        particulars.emplace_back(translated(kCalibrationCaption),
                                 fillText(translated(kCalibrationValue), {{"R0", exactText(c->R0)},
                                                                          {"A", exactText(c->A)},
                                                                          {"B", exactText(c->B)},
                                                                          {"C", exactText(c->C)}}));
    return sheet;
}

}  // namespace kelvora::engineer
