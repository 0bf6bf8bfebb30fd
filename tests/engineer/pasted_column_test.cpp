// SPDX-License-Identifier: MIT
// The tab 批量转换 without its toolkit: a pasted column read a slice at a time, each line's own
// junction, the reasons of the lines not converted, and the controller's progress, outcome and
// cancel.
#include "engineer/paste/pasted_column.h"

#include <gtest/gtest.h>

#include <memory>

#include "engineer/paste/paste_controller.h"
#include "ui/memory/memory_controls.h"

namespace kelvora::engineer {
namespace {

// Checks a pasted column alone, then the controller that runs it. A PastedColumn converts nothing
// until convertMore is called, and has more to do as long as that returns true; the column helper
// loops to the end, so its callers see finished rows. The controller works the same way through
// convertSome: paste starts a run, new settings start the same text over, and cancel ends the run
// with its rows kept. The recording view and the status label show what it reported. typeK
// supplies the sensor unless a test names another.
ChosenSensor typeK(double junction = 0) { return {*Sensor::find("K"), junction, Unit::Celsius}; }

PastedColumn column(std::string text, PasteDirection direction, ChosenSensor sensor = typeK(),
                    Inverse inverse = Inverse::Standard) {
    // The last argument is the window's junction as typed; lines without their own show it
    // trimmed, as "0". It is fixed here, so pass sensors whose junction is 0.
    PastedColumn pasted(std::make_shared<const std::string>(std::move(text)), std::move(sensor),
                        direction, inverse, " 0 ");
    // Slices of 3 make even the short texts run over several calls, so the results must not depend
    // on where a slice ends.
    while (pasted.convertMore(3)) {
    }
    return pasted;
}

std::vector<std::string> row(const PastedColumn& pasted, int index) {
    std::vector<std::string> cells;
    for (int c = 0; c < pasted.columnCount(); ++c) cells.push_back(pasted.cell(index, c));
    return cells;
}

using Row = std::vector<std::string>;

TEST(PastedColumn, converts_ten_readings_but_the_bad_line_and_names_it) {
    const PastedColumn pasted =
        column("0.000\n1.000\n2.023\n3.059\n4.096\n5.o\n6.138\n7.140\n8.138\n9.141\n",
               PasteDirection::FromSignal);
    EXPECT_EQ(pasted.lineCount(), 10u);
    ASSERT_EQ(pasted.rowCount(), 10);
    EXPECT_EQ(pasted.convertedCount(), 9u);
    EXPECT_EQ(pasted.failedCount(), 1u);
    EXPECT_EQ(pasted.firstFailures(3), std::vector<std::size_t>{6});
    // The cells are line number, reading, junction, result and reason. The standard inverse gives
    // 99.96 for 4.096 mV; the exact one, used further down, gives 100.00.
    EXPECT_EQ(row(pasted, 4), (Row{"5", "4.096", "0", "99.96", ""}));
    EXPECT_EQ(row(pasted, 5), (Row{"6", "5.o", "0", "", "电势“5.o”不是数字"}));
    EXPECT_EQ(row(pasted, 9)[3], "224.97");
    EXPECT_EQ(headingText(pasted.heading(1)), "电势（mV）");
    EXPECT_EQ(headingText(pasted.heading(3)), "温度（℃）");
}

// A line: its values parted by a tab, commas or blanks; a thermocouple's second is its junction.
TEST(PastedColumn, reads_each_lines_own_junction_and_gives_each_refusal_its_reason) {
    const PastedColumn pasted = column(
        "100\t25\n"
        "100, 25\n"
        "100，25\n"
        "100   25\n"
        "\n"
        "  \r\n"
        "100\t\r\n"
        "\t25\n"
        "100\t25\t3\n"
        "2000\n"
        "100\tabc\n"
        "100\t2000\n"
        "\"x\n",
        PasteDirection::FromTemperature);
    EXPECT_EQ(pasted.lineCount(), 13u);
    ASSERT_EQ(pasted.rowCount(), 11) << "blank lines make no row";
    const Row expected[] = {
        {"1", "100", "25", "3.096", ""},
        {"2", "100", "25", "3.096", ""},
        {"3", "100", "25", "3.096", ""},
        {"4", "100", "25", "3.096", ""},
        {"7", "100", "0", "4.096", ""},
        {"8", "", "25", "", "温度为空"},
        {"9", "100\t25\t3", "", "", "一行最多两个值：读数和参考端温度"},
        {"10", "2000", "0", "", "温度 2000 ℃ 超出 K 的范围（-270～1372 ℃）"},
        {"11", "100", "abc", "", "参考端温度“abc”不是数字"},
        {"12", "100", "2000", "", "参考端温度 2000 ℃ 超出 K 的范围（-270～1372 ℃）"},
        {"13", "\"x", "0", "", "温度“\"x”不是数字"},
    };
    for (int i = 0; i < pasted.rowCount(); ++i) EXPECT_EQ(row(pasted, i), expected[i]) << i;
    // Six lines fail, 8 to 13, and only the first three are asked for.
    EXPECT_EQ(pasted.firstFailures(3), (std::vector<std::size_t>{8, 9, 10}));

    // Copied, a cell with a tab or a quote is quoted as a spreadsheet reads it.
    const std::string tsv = tabSeparated(pasted);
    EXPECT_NE(tsv.find("\n9\t\"100\t25\t3\"\t\t\t"), std::string::npos);
    EXPECT_NE(tsv.find("\n13\t\"\"\"x\"\t0\t"), std::string::npos);
}

// A logger's CSV quotes its values; a comma between quotes is a part of the value.
TEST(PastedColumn, reads_quoted_values_as_a_loggers_csv_has_them) {
    const PastedColumn pasted =
        column("\"4.096\",\"25\"\n\"4.096\"\n\"4,096\",25\n\"4.096\"\t\" 25 \"\n",
               PasteDirection::FromSignal);
    ASSERT_EQ(pasted.rowCount(), 4);
    // The junction's 1.000 mV is added to the reading before the inverse: 5.096 mV is 124.31 ℃,
    // against 99.96 ℃ for 4.096 mV at 0 ℃.
    EXPECT_EQ(row(pasted, 0), (Row{"1", "4.096", "25", "124.31", ""}));
    EXPECT_EQ(row(pasted, 1), (Row{"2", "4.096", "0", "99.96", ""}));
    EXPECT_EQ(row(pasted, 2), (Row{"3", "4,096", "25", "", "电势“4,096”不是数字"}));
    // Blanks inside the quotes are trimmed too.
    EXPECT_EQ(row(pasted, 3), (Row{"4", "4.096", "25", "124.31", ""}));

    // The mark has to go before the quotes are looked for, or the first value would not begin with
    // its quote.
    const PastedColumn marked = column("\xEF\xBB\xBF\"4.096\"\n", PasteDirection::FromSignal);
    EXPECT_EQ(row(marked, 0), (Row{"1", "4.096", "0", "99.96", ""})) << "a byte-order mark first";
    EXPECT_EQ(column("\xEF\xBB\xBF", PasteDirection::FromSignal).lineCount(), 0u)
        << "a byte-order mark alone is no line";
}

// A spreadsheet doubles a quote inside a quoted cell; the cell holds one.
TEST(PastedColumn, a_doubled_quote_inside_quotes_is_one_quote) {
    // Without the C++ escapes the lines are "4.096""",25 then 25 and "a ""b""" parted by a tab,
    // then """". The last is a quoted cell holding a single quote.
    const PastedColumn pasted =
        column("\"4.096\"\"\",25\n25\t\"a \"\"b\"\"\"\n\"\"\"\"\n", PasteDirection::FromSignal);
    ASSERT_EQ(pasted.rowCount(), 3);
    EXPECT_EQ(row(pasted, 0), (Row{"1", "4.096\"", "25", "", "电势“4.096\"”不是数字"}));
    EXPECT_EQ(row(pasted, 1), (Row{"2", "25", "a \"b\"", "", "参考端温度“a \"b\"”不是数字"}));
    EXPECT_EQ(row(pasted, 2), (Row{"3", "\"", "0", "", "电势“\"”不是数字"}));
}

TEST(PastedColumn, a_reading_beyond_the_inverse_names_the_range_at_its_junction) {
    const PastedColumn pasted =
        column("60\t25\n3.096\t25\n", PasteDirection::FromSignal, typeK(), Inverse::Exact);
    // The range moves with the junction: the upper end, 54.886 mV at 0 ℃, is less by E(25 ℃) =
    // 1.000, which gives 53.886.
    EXPECT_EQ(row(pasted, 0)[4], "电势 60 mV 超出 K 在参考端 25 ℃ 时的范围（-7.457～53.886 mV）");
    EXPECT_EQ(row(pasted, 1)[3], "100.00");
}

TEST(PastedColumn, a_resistance_thermometer_takes_one_value_a_line) {
    const PastedColumn pasted = column("100\n100 25\n", PasteDirection::FromTemperature,
                                       ChosenSensor(*Sensor::find("Pt100"), 0, Unit::Celsius));
    ASSERT_EQ(pasted.columnCount(), 4) << "no junction column";
    EXPECT_EQ(row(pasted, 0), (Row{"1", "100", "138.506", ""}));
    // The extra value is refused, not ignored, so the result stays empty although 100 alone would
    // convert.
    EXPECT_EQ(row(pasted, 1), (Row{"2", "100", "", "热电阻的一行只能有一个值，“25”多余"}));
}

// Keeps a pointer to the table last shown, not a copy, so the table must still exist when a test
// reads it. A new table sets the count to 0 until showRows reports rows.
struct RecordingView : PasteView {
    void showTable(const TextTable& t) override {
        table = &t;
        rows = 0;
    }
    void showRows(int count) override { rows = count; }
    void showProgress(std::size_t d, std::size_t t) override { done = d, total = t; }
    void showRunning(bool r) override { running = r; }
    void showProblem(bool p) override { problem = p; }
    const TextTable* table = nullptr;
    int rows = -1;
    std::size_t done = 0, total = 0;
    bool running = false;
    bool problem = false;
};

struct Tab {
    explicit Tab(SharedSettings settings)
        : controller(PasteControls{direction, status}, view, std::move(settings)) {}
    // The order gives the numbers used below: 0 turns temperatures into signals, 1 signals into
    // temperatures.
    ui::MemoryOptionGroup direction{{"温度→信号", "信号→温度"}};
    ui::MemoryLabel status;
    RecordingView view;
    PasteController controller;
};

SharedSettings settingsOfK(double junction = 0, Inverse inverse = Inverse::Standard) {
    return {typeK(junction), {}, Unit::Celsius, inverse, std::to_string(int(junction))};
}

// The values run from 0 to 999 and start again. As temperatures they all lie within K's range, so
// tests that need every line converted choose direction 0 first.
std::string manyLines(int count) {
    std::string text;
    for (int i = 0; i < count; ++i) text += std::to_string(i % 1000) + "\n";
    return text;
}

TEST(PasteController, converts_a_slice_at_a_time_says_the_outcome_and_follows_the_settings) {
    Tab tab(settingsOfK());
    EXPECT_EQ(tab.direction.selected(), 1) << "readings to temperatures";
    EXPECT_FALSE(tab.view.running);
    tab.direction.click(0);

    tab.controller.paste(manyLines(50000) + "abc\n");
    EXPECT_EQ(tab.status.caption(), "正在转换 50001 行…");
    EXPECT_FALSE(tab.view.problem);
    EXPECT_TRUE(tab.view.running);
    EXPECT_EQ(tab.view.total, 50001u);
    // One call must do some of the work but not all; the text has to stay longer than a slice for
    // this to hold.
    ASSERT_TRUE(tab.controller.convertSome());
    EXPECT_GT(tab.view.done, 0u);
    EXPECT_LT(tab.view.done, 50001u);
    // Rows equal lines read only because the text has no blank line.
    EXPECT_EQ(tab.view.rows, int(tab.view.done));
    while (tab.controller.convertSome()) {
    }
    EXPECT_FALSE(tab.view.running);
    EXPECT_EQ(tab.view.rows, 50001);
    EXPECT_EQ(tab.status.caption(), "已转换 50000 行；1 行未能转换：第 50001 行");
    EXPECT_FALSE(tab.view.problem) << "how it went, not why nothing converts";
    EXPECT_EQ(tab.view.table->cell(100, 2), "0");
    EXPECT_EQ(tab.view.table->cell(100, 3), "4.096");

    // Each change of the window's settings converts the same text again.
    tab.controller.settingsChanged(settingsOfK(25));
    EXPECT_TRUE(tab.view.running);
    while (tab.controller.convertSome()) {
    }
    // The same line at a junction of 25 ℃: 4.096 − 1.000 = 3.096 mV.
    EXPECT_EQ(tab.view.table->cell(100, 3), "3.096");
    EXPECT_EQ(tab.controller.fileName(), "批量转换-K");
}

TEST(PasteController, cancel_keeps_the_lines_converted_so_far_and_stops) {
    Tab tab(settingsOfK());
    tab.direction.click(0);
    tab.controller.paste(manyLines(1000000));
    ASSERT_TRUE(tab.controller.convertSome());
    const int rows = tab.view.rows;
    tab.controller.cancel();
    EXPECT_FALSE(tab.view.running);
    // After a cancel it returns false, so a caller looping on it stops.
    EXPECT_FALSE(tab.controller.convertSome());
    EXPECT_EQ(tab.view.rows, rows);
    // Both numbers are the row count, as no line of this text is blank or fails.
    EXPECT_EQ(tab.status.caption(), "已取消：1000000 行中已读 " + std::to_string(rows) +
                                        " 行。已转换 " + std::to_string(rows) + " 行");
}

TEST(PasteController, names_the_first_failed_lines_and_says_in_red_when_none_converted) {
    Tab tab(settingsOfK());
    tab.controller.paste("1\nx\n2\ny\nz\nw\n");
    while (tab.controller.convertSome()) {
    }
    EXPECT_EQ(tab.status.caption(), "已转换 2 行；4 行未能转换：第 2、4、5 等行");
    EXPECT_FALSE(tab.view.problem);
    tab.controller.paste("x\ny\n");
    while (tab.controller.convertSome()) {
    }
    EXPECT_EQ(tab.status.caption(), "已转换 0 行；2 行未能转换：第 1、2 行");
    EXPECT_TRUE(tab.view.problem) << "nothing converted";
}

TEST(PasteController, says_why_nothing_converts) {
    Tab tab(settingsOfK());
    tab.controller.paste("");
    EXPECT_EQ(tab.status.caption(), "剪贴板中没有文本");
    EXPECT_TRUE(tab.view.problem);
    EXPECT_FALSE(tab.view.running);
    tab.controller.paste("\n \n");
    // Blank lines still need a run to be found out, unlike the empty text above, which is refused
    // at once.
    while (tab.controller.convertSome()) {
    }
    EXPECT_EQ(tab.status.caption(), "粘贴的文本中没有要转换的行");
    EXPECT_TRUE(tab.view.problem);
    tab.controller.settingsChanged(
        {std::nullopt, "参考端温度为空", Unit::Celsius, Inverse::Standard, ""});
    EXPECT_EQ(tab.status.caption(), "参考端温度为空");
    EXPECT_TRUE(tab.view.problem);
    EXPECT_FALSE(tab.view.running);
    // The view is given an empty table, not left with the one before.
    EXPECT_EQ(tab.view.table->rowCount(), 0);
}

}  // namespace
}  // namespace kelvora::engineer
