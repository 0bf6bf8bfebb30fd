// SPDX-License-Identifier: MIT
// The tab 回路校验 on in-memory controls: the sheet of a transmitter's range on the window's
// sensor, its refusals on the status line, and its text for the clipboard and a CSV file.
#include "engineer/loop_check/loop_check_controller.h"

#include <gtest/gtest.h>

#include <memory>

#include "common/phrase.h"
#include "ui/memory/memory_controls.h"

namespace kelvora::engineer {
namespace {

// Runs the loop check's controller on a Tab of in-memory controls, where an edit or new settings
// rebuild the sheet at once, so the assertions follow the typing with no call between. Results are
// read in three places: the row count last given to the view, the controller's sheet, and the
// status caption. A refusal puts its reason in the caption and leaves no rows. thermocouple and
// rtd make the settings a Tab starts from or is given later. The recorded count starts at -1, so
// that a view never told of a sheet differs from one told of an empty sheet.
struct RecordingView : LoopCheckView {
    void showSheet(const LoopSheet& s) override { rows = s.table.rowCount(); }
    void showTerminal(bool shown) override { terminalShown = shown; }
    int rows = -1;
    bool terminalShown = false;
};

// The type must be one that find knows, since its result is dereferenced unchecked. The junction's
// text is cut to a whole number (25.5 would read "25"), so pass whole degrees in `unit`.
SharedSettings thermocouple(std::string_view type, double junction, Unit unit = Unit::Celsius) {
    return {ChosenSensor(*Sensor::find(type), junction, unit),
            {},
            unit,
            Inverse::Standard,
            std::to_string(int(junction))};
}

SharedSettings rtd(std::string_view type, Unit unit = Unit::Celsius) {
    return {ChosenSensor(*Sensor::find(type), 0, unit), {}, unit, Inverse::Standard, "0"};
}

struct Tab {
    explicit Tab(SharedSettings settings)
        : controller(LoopCheckControls{low, high, outputLow, outputHigh, outputUnit, points,
                                       lowUnit, highUnit, terminal, status},
                     view, std::move(settings)) {}

    ui::MemoryTextField low, high, outputLow, outputHigh, points;
    ui::MemoryChoiceList outputUnit;
    ui::MemoryLabel lowUnit, highUnit, terminal, status;
    RecordingView view;
    // Declared last: the controls and the view passed to its constructor must exist before it, and
    // they outlive it.
    LoopCheckController controller;

    std::string cell(int row, int column) const {
        return controller.sheet().table.cell(row, column);
    }
    // Takes the width from the sheet, as a thermocouple's has one column more than a resistance
    // thermometer's.
    std::vector<std::string> row(int index) const {
        std::vector<std::string> cells;
        for (int c = 0; c < controller.sheet().table.columnCount(); ++c)
            cells.push_back(cell(index, c));
        return cells;
    }
};

// Clearing is an edit too, so the controller sees an empty field on the way; only what it shows
// after the last key counts.
void typeOver(ui::MemoryTextField& field, std::string_view keys) {
    field.setText("");
    field.type(keys);
}

// A translator that says a few of the engineer's phrases in English, as Qt's catalogue would,
// and every other text as written; installed for one test.
std::string someEnglish(const char* context, const char* source) {
    const std::pair<std::string_view, std::string_view> english[] = {
        {"校验点", "Test points"},
        {"温度", "Temperature"},
        {"参考端 0 ℃", "reference junction 0 ℃"},
        {"应输入", "To source"},
        {"分度号", "Type"},
        {"{low}～{high} {unit}", "{low} to {high} {unit}"}};
    // A phrase is translated only if its whole text and the context "engineer" both match.
    for (const auto& [chinese, said] : english)
        if (std::string_view(context) == "engineer" && chinese == source) return std::string(said);
    return source;
}

// The translator is global. Taking it out in the destructor also covers a test that a failed
// ASSERT leaves early; otherwise later tests would read English.
struct SomeEnglish {
    SomeEnglish() { setTranslator(someEnglish); }
    ~SomeEnglish() { setTranslator(nullptr); }
};

// The sheet's particulars and headings are shown in the user's language, and printed so; the
// copies and CSV files keep the headings as written in every language, for the scripts that
// read them.
TEST(LoopCheckController, says_the_sheet_in_the_users_language_but_keeps_the_files_headings) {
    // Installed before the Tab, because the sheet's particulars are read below already in English.
    const SomeEnglish english;
    Tab tab(thermocouple("K", 25));
    typeOver(tab.high, "500");
    const TextTable& table = tab.controller.sheet().table;

    const std::string csv = commaSeparated(table);
    // The CSV ends its lines with \r\n, so the heading is the text before the first \r.
    EXPECT_EQ(csv.substr(0, csv.find('\r')),
              "校验点（%）,温度（℃）,E(t) 参考端 0 ℃（mV）,应输入 E(t)−E(25 ℃)（mV）,"
              "应有输出（mA）,实测（mA）,误差（mA）");
    EXPECT_EQ(headingLines(shownHeading(table.heading(0))), "Test points\n%");
    // A heading is translated piece by piece: E(t) and mV have no entry above and stay, while the
    // condition between them changes.
    EXPECT_EQ(headingLines(shownHeading(table.heading(2))), "E(t)\nreference junction 0 ℃\nmV");
    EXPECT_EQ(headingLines(shownHeading(table.heading(3))), "To source\nE(t)−E(25 ℃)\nmV");
    EXPECT_EQ(headingLines(shownHeading(table.heading(5))), "实测\nmA") << "no translation";

    const auto& particulars = tab.controller.sheet().particulars;
    ASSERT_EQ(particulars.size(), 4u);
    EXPECT_EQ(particulars[0], (std::pair<std::string, std::string>{"Type", "K"}));
    // The entry that matches is the pattern with its placeholders, so the numbers are filled in
    // after the translation.
    EXPECT_EQ(particulars[1].second, "0 to 500 ℃");
}

TEST(LoopCheckController, builds_the_sheet_of_a_k_transmitter_at_0_to_500_with_terminals_at_25) {
    Tab tab(thermocouple("K", 25));
    EXPECT_EQ(tab.outputLow.text(), "4");
    EXPECT_EQ(tab.outputHigh.text(), "20");
    EXPECT_EQ(tab.outputUnit.text(), "mA");
    EXPECT_EQ(tab.points.text(), "0, 25, 50, 75, 100");
    EXPECT_EQ(tab.terminal.caption(), "25 ℃（参考端温度）");
    EXPECT_TRUE(tab.view.terminalShown);
    // Only the upper end is typed; the lower end stays at the 0 the tab opens with.
    typeOver(tab.high, "500");

    ASSERT_EQ(tab.view.rows, 5);
    // 50 % of 0 to 500 ℃ is 250 ℃. To source is 10.153 less E(25 ℃), 1.000, which gives 9.153 mV;
    // the output is 4 + 0.5 × 16 = 12 mA. The last two cells are left for the measured value and
    // its error.
    EXPECT_EQ(tab.row(2),
              (std::vector<std::string>{"50", "250.00", "10.153", "9.153", "12.000", "", ""}));
    EXPECT_EQ(tab.row(0),
              (std::vector<std::string>{"0", "0.00", "0.000", "-1.000", "4.000", "", ""}));
    EXPECT_EQ(tab.status.caption(), "");

    const std::string tsv = tabSeparated(tab.controller.sheet().table);
    EXPECT_EQ(tsv.substr(0, tsv.find('\n')),
              "校验点（%）\t温度（℃）\tE(t) 参考端 0 ℃（mV）\t应输入 E(t)−E(25 ℃)（mV）\t"
              "应有输出（mA）\t实测（mA）\t误差（mA）");
    // Empty cells at the end keep their separators, so each row has as many columns as the
    // heading.
    EXPECT_NE(tsv.find("\n50\t250.00\t10.153\t9.153\t12.000\t\t\n"), std::string::npos);
    const std::string csv = commaSeparated(tab.controller.sheet().table);
    EXPECT_NE(csv.find("\r\n50,250.00,10.153,9.153,12.000,,\r\n"), std::string::npos);

    const auto& particulars = tab.controller.sheet().particulars;
    ASSERT_EQ(particulars.size(), 4u);
    EXPECT_EQ(particulars[0], (std::pair<std::string, std::string>{"分度号", "K"}));
    EXPECT_EQ(particulars[1].second, "0～500 ℃");
    EXPECT_EQ(particulars[2].second, "4～20 mA");
    EXPECT_EQ(particulars[3], (std::pair<std::string, std::string>{"端子温度", "25 ℃"}));
}

TEST(LoopCheckController, a_resistance_thermometer_sheet_in_volts_at_points_of_its_own) {
    Tab tab(rtd("Pt100"));
    EXPECT_FALSE(tab.view.terminalShown);
    EXPECT_EQ(tab.terminal.caption(), "");
    tab.outputUnit.choose(1);
    typeOver(tab.outputLow, "1");
    typeOver(tab.outputHigh, "5");
    // The points may be parted by a full-width or a plain comma, with blanks around them.
    typeOver(tab.points, "0，10, 90 ,100");
    ASSERT_EQ(tab.view.rows, 4);
    // The range is the one the tab opens with, 0 to 100 ℃, so 10 % is 10 ℃, and the output is 1 +
    // 0.1 × 4 = 1.4 V. With no junction there is no column to source, which leaves six cells.
    EXPECT_EQ(tab.row(1), (std::vector<std::string>{"10", "10.00", "103.903", "1.400", "", ""}));
    EXPECT_EQ(headingText(tab.controller.sheet().table.heading(2)), "R(t)（Ω）");
    EXPECT_EQ(headingText(tab.controller.sheet().table.heading(3)), "应有输出（V）");
}

TEST(LoopCheckController, refuses_on_the_status_line_and_shows_no_sheet) {
    struct Case {
        const char* low;
        const char* high;
        const char* points;
        const char* outputHigh;
        const char* status;
    };
    const Case cases[] = {
        {"0", "2000", "0,50,100", "20", "量程 0～2000 ℃ 超出 K 的范围（-270～1372 ℃）"},
        {"500", "0", "0,50,100", "20", "量程下限 500 ℃ 应低于量程上限 0 ℃"},
        {"500", "500", "0,50,100", "20", "量程下限 500 ℃ 应低于量程上限 500 ℃"},
        {"0", "500", "0,50,110", "20", "校验点 110 % 不在 0～100 % 内"},
        {"0", "500", "-5", "20", "校验点 -5 % 不在 0～100 % 内"},
        {"0", "500", "0,5o", "20", "校验点“5o”不是数字"},
        {"0", "500", "", "20", "校验点为空"},
        {"abc", "500", "0", "20", "量程下限“abc”不是数字"},
        {"0", "", "0", "20", "量程上限为空"},
        {"0", "500", "0", "4", "输出 4～4 mA 的两端应为两个不同的数"},
        {"0", "500", "0,,100", "20", "校验点中有空项：两个逗号之间应有一个百分数"},
        {"0", "500", "0,", "20", ""},  // still being typed
    };
    // One Tab serves all the cases, so each sets all four fields; what the edits between them show
    // is not checked.
    Tab tab(thermocouple("K", 0));
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.low) + " " + c.high + " " + c.points);
        tab.low.setText(c.low);
        tab.high.setText(c.high);
        tab.points.setText(c.points);
        tab.outputHigh.setText(c.outputHigh);
        EXPECT_EQ(tab.status.caption(), c.status);
        // Holds for the last case as well: a comma at the end gives no message, but no sheet
        // either.
        EXPECT_EQ(tab.view.rows, 0);
    }
}

TEST(LoopCheckController, follows_the_windows_settings_and_keeps_the_range_through_a_new_unit) {
    Tab tab(thermocouple("K", 25));
    typeOver(tab.high, "500");
    tab.controller.settingsChanged(thermocouple("K", 77, Unit::Fahrenheit));
    // The typed range is converted with the unit: 0 and 500 ℃ become 32 and 932 ℉. The new
    // junction, 77 ℉, is again 25 ℃, so the middle row at 482 ℉ is the old 250 ℃ and its 9.153 mV
    // is unchanged.
    EXPECT_EQ(tab.low.text(), "32");
    EXPECT_EQ(tab.high.text(), "932");
    EXPECT_EQ(tab.lowUnit.caption(), "℉");
    EXPECT_EQ(tab.terminal.caption(), "77 ℉（参考端温度）");
    EXPECT_EQ(tab.cell(2, 1), "482.00");
    EXPECT_EQ(tab.cell(2, 3), "9.153") << "the same sheet in °F";

    // Settings without a sensor bring their own reason, which the tab shows word for word instead
    // of a sheet.
    SharedSettings unfinished{std::nullopt, "参考端温度“x”不是数字", Unit::Fahrenheit,
                              Inverse::Standard, "x"};
    tab.controller.settingsChanged(unfinished);
    EXPECT_EQ(tab.status.caption(), "参考端温度“x”不是数字");
    EXPECT_EQ(tab.view.rows, 0);
}

}  // namespace
}  // namespace kelvora::engineer
