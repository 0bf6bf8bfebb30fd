// SPDX-License-Identifier: MIT
// kelvora-cli loop and the engineer's tab 回路校验 make the same cells for the same request.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/delimited_fields.h"
#include "common/number_text.h"
#include "engineer/loop_check/loop_check_controller.h"
#include "engineer/tab_texts.h"
#include "tests/cli/run_cli.h"
#include "ui/memory/memory_controls.h"

namespace kelvora::cli {
namespace {

using Cells = std::vector<std::vector<std::string>>;

// One request in the form both sides take: the texts go to the command line and into the window's
// fields unchanged, and junction is in the request's own unit, 77 for °F and 298.15 for K, both 25
// °C.
struct Request {
    const char* type;
    const char* low;
    const char* high;
    const char* points;
    const char* outputLow;
    const char* outputHigh;
    int outputUnit;  // of engineer::kOutputUnits
    double junction;
    Unit unit;
};

Cells cliCells(const Request& r) {
    // Indexed by the value of Unit, so the order here must match the enumeration's.
    const char* const units[] = {"C", "F", "K"};
    const std::string output = std::string(r.outputLow) + "," + r.outputHigh +
                               std::string(engineer::kOutputUnits[std::size_t(r.outputUnit)]);
    std::vector<std::string> args{"loop",     r.type,     r.low,   r.high,   "--points",
                                  r.points,   "--output", output,  "--unit", units[int(r.unit)],
                                  "--format", "tsv",      "--out", "-"};
    // A resistance thermometer has no junction, and loop refuses --cj for one, so it is passed for
    // thermocouples only.
    if (Sensor::find(r.type)->hasJunction()) {
        args.push_back("--cj");
        args.push_back(exactText(r.junction));
    }
    const Result result = runCli(args);
    EXPECT_EQ(result.code, 0) << result.err;
    Cells cells;
    std::string_view sheet = result.out;
    sheet.remove_prefix(sheet.find('\n') + 1);  // the header's words are its own
    // Each pass takes the text up to a newline, and the step then drops it with the newline; the
    // sheet is done when no newline is left.
    for (std::size_t end; (end = sheet.find('\n')) != std::string_view::npos;
         sheet.remove_prefix(end + 1))
        cells.push_back(delimitedFields(sheet.substr(0, end), '\t'));
    return cells;
}

// The controller has to be given a view, but the cells are read from its sheet, so nothing needs
// showing.
struct NoView : engineer::LoopCheckView {
    void showSheet(const engineer::LoopSheet&) override {}
    void showTerminal(bool) override {}
};

Cells windowCells(const Request& r) {
    const engineer::ChosenSensor sensor(*Sensor::find(r.type), r.junction, r.unit);
    ui::MemoryTextField low, high, outputLow, outputHigh, points;
    ui::MemoryChoiceList outputUnit;
    ui::MemoryLabel lowUnit, highUnit, terminal, status;
    NoView view;
    engineer::LoopCheckController controller(
        {low, high, outputLow, outputHigh, outputUnit, points, lowUnit, highUnit, terminal, status},
        view, {sensor, {}, r.unit, Inverse::Standard, exactText(r.junction)});
    outputUnit.choose(r.outputUnit);
    for (auto [field, text] : {std::pair{&low, r.low},
                               {&high, r.high},
                               {&outputLow, r.outputLow},
                               {&outputHigh, r.outputHigh},
                               {&points, r.points}}) {
        // Clears what the field already holds, so that the typed text is all there is in it.
        field->setText("");
        field->type(text);
    }
    // The status must be blank before the sheet is read: a request the window complains about is
    // not one to compare.
    EXPECT_EQ(status.caption(), "");
    const engineer::FixedTable& table = controller.sheet().table;
    const int measuredColumns = 2;  // 实测 and 误差, which the sheet leaves for the technician
    Cells cells(std::size_t(table.rowCount()));
    for (int row = 0; row < table.rowCount(); ++row)
        for (int column = 0; column < table.columnCount() - measuredColumns; ++column)
            cells[std::size_t(row)].push_back(table.cell(row, column));
    return cells;
}

TEST(LoopAgreement, the_cli_and_the_engineers_tab_show_the_same_cells) {
    // 33.333333 and 66.666 need rounding to two decimals, and 0.005 and 99.995 lie halfway between
    // two of them, where two ways of rounding could part. The spaces in the second row check that
    // both sides read the list alike.
    const Request requests[] = {
        {"K", "0", "300", "0,33.333333,100", "4", "20", 0, 0, Unit::Celsius},
        {"K", "32", "932", "0, 12.5, 50, 66.666, 100", "4", "20", 0, 77, Unit::Fahrenheit},
        {"Pt100", "-200", "850", "0,0.005,99.995,100", "1", "5", 1, 0, Unit::Celsius},
        {"T", "73.15", "473.15", "25,75", "0", "10", 0, 298.15, Unit::Kelvin},
    };
    for (const Request& r : requests) {
        const Cells cli = cliCells(r);
        EXPECT_FALSE(cli.empty()) << r.type << " " << r.points;
        EXPECT_EQ(cli, windowCells(r)) << r.type << " " << r.points;
    }
    // Row 1 is the second check point, 33.333333.
    EXPECT_EQ(cliCells(requests[0])[1][0], "33.33") << "the % column to two decimals";
}

}  // namespace
}  // namespace kelvora::cli
