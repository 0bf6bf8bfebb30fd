// SPDX-License-Identifier: MIT
#include "tables/table_writer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/headless_converter.h"
#include "tables/export_outcome.h"
#include "thermocouple/thermocouple_catalogue.h"

namespace kelvora::table {
namespace {

// Records in memory, as a table file keeps them: an export's records wait aside until it
// finishes and then take the place of the table under the name. Fails from record number
// `failAt` on (0: never), as a full disk would.
class MemoryTableFile : public TableFile {
public:
    explicit MemoryTableFile(std::size_t failAt = 0) : m_failAt(failAt) {}
    bool begin(const ExpectedBytes& bytes) override {
        expectedBytes = bytes();
        records.clear();
        return true;
    }
    bool write(std::string_view record) override {
        if (m_failAt != 0 && records.size() + 1 >= m_failAt) return false;
        records.emplace_back(record);
        return true;
    }
    bool finish() override {
        table = records;
        return true;
    }
    void discard() override {
        records.clear();
        discarded = true;
    }
    bool earlierTable() const override { return !table.empty(); }
    std::string lastError() const override { return "磁盘空间不足"; }

    std::vector<std::string> records;  // the export's
    std::vector<std::string> table;    // under the name
    bool discarded = false;
    std::uint64_t expectedBytes = 0;

private:
    std::size_t m_failAt;
};

class TableWriterTest : public testing::Test {
protected:
    HeadlessConverter converter;

    // The first column of every row written.
    std::vector<std::string> firstColumns(const TableRequest& request) {
        MemoryTableFile file;
        const TableOutcome outcome = writeTable(converter.model, request, file);
        EXPECT_EQ(outcome.status, TableOutcome::Status::Completed);
        std::vector<std::string> columns;
        for (std::size_t i = 2; i < file.records.size(); ++i) {
            const std::string& r = file.records[i];
            columns.push_back(r.substr(3, r.find('\t') - 3));  // after CR LF and the space
        }
        EXPECT_EQ(outcome.rows, columns.size());
        return columns;
    }
    TableRequest rt(double start, double end, float step) {
        return {TableKind::ResistanceByTemperature, "Pt100热电阻分度表", start, end, step};
    }
};

TEST_F(TableWriterTest, rows_follow_the_double_sum_of_the_float_step) {
    using V = std::vector<std::string>;
    EXPECT_EQ(firstColumns(rt(0, 1, 0.1f)),
              (V{"0.00", "0.10", "0.20", "0.30", "0.40", "0.50", "0.60", "0.70", "0.80", "0.90"}))
        << "the float 0.1 carries the tenth sum past 1";
    EXPECT_EQ(firstColumns(rt(0, 1, 0.5f)), (V{"0.00", "0.50", "1.00"}));
    EXPECT_EQ(firstColumns(rt(0, 1, 0.25f)), (V{"0.00", "0.25", "0.50", "0.75", "1.00"}));
    EXPECT_EQ(firstColumns(rt(0, 2.1, 0.7f)), (V{"0.00", "0.70", "1.40", "2.10"}))
        << "the float 0.7 leaves the last sum just below 2.1";
    const V whole = firstColumns(rt(-200, 850, 1));
    ASSERT_EQ(whole.size(), 1051u);
    EXPECT_EQ(whole.front(), "-200.00");
    EXPECT_EQ(whole.back(), "850.00");
    const V tenths = firstColumns(rt(-200, 850, 0.1f));
    ASSERT_EQ(tenths.size(), 10500u);
    EXPECT_EQ(tenths.back(), "849.90");
}

TEST_F(TableWriterTest, a_thermocouple_table_may_start_above_its_end) {
    const TableRequest backwards{TableKind::EmfByTemperature, "K型热电偶分度表", 100, 0, 1};
    MemoryTableFile file;
    EXPECT_EQ(writeTable(converter.model, backwards, file).rows, 0u);
    EXPECT_EQ(file.records,
              (std::vector<std::string>{"\r\n 温度\t 电势值  (参考温度0℃)", "\r\n (℃) \t (mV)"}));
    EXPECT_EQ(converter.controls.Text3.text(), "0") << "the fields keep their text";

    const TableRequest single{TableKind::TemperatureByEmf, "K型热电偶分度表", 4.096, 4.096, 1};
    EXPECT_EQ(firstColumns(single), std::vector<std::string>{"4.096"});
    EXPECT_TRUE(converter.model.thermocouple().TcEmfIsInput);
}

TEST_F(TableWriterTest, each_row_is_the_panels_text_and_the_last_row_stays_in_the_main_window) {
    MemoryTableFile file;
    writeTable(converter.model, rt(-200, -198, 1), file);
    EXPECT_EQ(file.records, (std::vector<std::string>{
                                "\r\n 温度\t 阻值", "\r\n (℃) \t (Ω)", "\r\n -200.00\t 18.520",
                                "\r\n -199.00\t 18.952", "\r\n -198.00\t 19.384"}));
    EXPECT_EQ(converter.controls.Text1.text(), "-198");
    EXPECT_EQ(converter.controls.Text2.text(), "19.384");
    EXPECT_TRUE(converter.model.rtd().RtdTempIsInput);
}

TEST_F(TableWriterTest, copper_t_of_r_rows_show_refined_temperatures) {
    converter.controls.Option1.click(rtd::findRtdType("Cu100"));
    MemoryTableFile file;
    writeTable(converter.model,
               {TableKind::TemperatureByResistance, "Cu100热电阻分度表", 78.484, 78.6, 0.01f},
               file);
    ASSERT_EQ(file.records.size(), 2u + 12u);
    EXPECT_EQ(file.records[2], "\r\n 78.484\t -50.00");
    EXPECT_EQ(file.records[3], "\r\n 78.494\t -49.98");
    for (std::size_t i = 2; i < file.records.size(); ++i)
        EXPECT_EQ(file.records[i].find("\t -50\r"), std::string::npos) << file.records[i];
}

TEST_F(TableWriterTest, a_write_failure_ends_the_export_and_leaves_the_earlier_table) {
    MemoryTableFile file(6);  // the sixth record fails
    file.table = {"\r\n the earlier table"};
    const TableOutcome outcome = writeTable(converter.model, rt(0, 10, 1), file);
    EXPECT_EQ(outcome.status, TableOutcome::Status::Failed);
    EXPECT_EQ(outcome.error, "磁盘空间不足");
    EXPECT_TRUE(outcome.earlierTable);
    EXPECT_TRUE(file.discarded) << "nothing of the unfinished table is left";
    EXPECT_EQ(file.table, std::vector<std::string>{"\r\n the earlier table"});
}

TEST_F(TableWriterTest, a_cancelled_export_ends_after_the_current_row_and_leaves_no_table) {
    struct CancelAfterThree : RowProgress {
        bool keepGoing(std::size_t rows, std::size_t expected) override {
            EXPECT_EQ(expected, 11u);
            return rows < 3;
        }
    } progress;
    MemoryTableFile file;
    const TableOutcome outcome = writeTable(converter.model, rt(0, 10, 1), file, &progress);
    EXPECT_EQ(outcome.status, TableOutcome::Status::Cancelled);
    EXPECT_EQ(outcome.rows, 3u);
    EXPECT_FALSE(outcome.earlierTable);
    EXPECT_TRUE(file.discarded);
    EXPECT_TRUE(file.table.empty());
}

// The size asked of the file is the records' own, counted: here in UTF-8, the CSV encoding,
// against what the writer wrote. Results as wide as a large calibrated R0 gives count too.
TEST_F(TableWriterTest, the_expected_size_is_the_records_size_counted_from_formats_and_rows) {
    struct Case {
        TableRequest request;
        const char* result;  // every row's
    };
    const Case cases[] = {
        {rt(-200, 850, 0.01f), "390.481"},
        {rt(-0.5, 0.5, 0.001f), "100.000"},            // the sign comes and goes
        {rt(-99.995, 99.995, 0.005f), "1000000.000"},  // digits come at the rounding
        {{TableKind::TemperatureByEmf, "K型热电偶分度表", -6.458, 54.886, 0.001f}, "-270.00"},
        {{TableKind::EmfByTemperature, "K型热电偶分度表", 100, 0, 1}, "4.096"},  // headers only
    };
    for (const Case& c : cases) {
        MemoryTableFile file;
        TableLayout csv;
        csv.format = TableFormat::Csv;
        writeTable(
            c.request, file, [&](double) { return std::string(c.result); }, csv);
        std::uint64_t written = 0;
        for (const std::string& record : file.records) written += record.size();
        // A row on a bound of its width may fall either side of it.
        EXPECT_NEAR(double(written), double(file.expectedBytes), 8) << c.request.start;
    }

    // Results of the panels, whose width changes with their powers of ten and sign, counted
    // where they change: a few bytes at most from the records.
    struct Panel {
        TableRequest request;
        int thermocouple;  // the type's index in the list, or -1: the option button's Pt100
    };
    const int k = thermocouple::findThermocoupleIndex("K");
    const Panel panels[] = {
        {{TableKind::TemperatureByResistance, "", 18.53, 390.48, 0.01f}, -1},
        {{TableKind::ResistanceByTemperature, "", -200, 850, 0.01f}, -1},
        {{TableKind::TemperatureByEmf, "", -5.891, 54.886, 0.001f}, k},
        {{TableKind::EmfByTemperature, "", -270, 1372, 0.01f}, k},
    };
    for (const Panel& p : panels) {
        if (p.thermocouple >= 0) converter.controls.Combo1.choose(p.thermocouple);
        MemoryTableFile file;
        TableLayout csv;
        csv.format = TableFormat::Csv;
        writeTable(p.request, file, panelRows(converter.model, p.request.kind), csv);
        std::uint64_t written = 0;
        for (const std::string& record : file.records) written += record.size();
        EXPECT_NEAR(double(written), double(file.expectedBytes), 16)
            << kindInfo(p.request.kind).name;
    }
}

// An export that ends early says what is left under the name, and never counts rows in a
// file: there is none.
TEST(OutcomeNotice, names_the_earlier_table_or_its_absence_and_no_rows) {
    using S = TableOutcome::Status;
    struct Case {
        S status;
        const char* reason;
        bool earlierTable;
        const char* message;
    };
    const Case cases[] = {
        {S::Cancelled, "", true, "导出已取消，原有的分度表未改动\n/t/K.txt"},
        {S::Cancelled, "", false, "导出已取消，没有写入分度表\n/t/K.txt"},
        {S::Failed, "磁盘空间不足", true,
         "无法写入文件：\n/t/K.txt\n磁盘空间不足\n原有的分度表未改动"},
        {S::Failed, "临时文件在导出过程中被删除", false,
         "无法写入文件：\n/t/K.txt\n临时文件在导出过程中被删除\n没有写入分度表"},
        {S::Refused, "权限不足", true, "无法导出到文件：\n/t/K.txt\n权限不足"},
        {S::Completed, "", false, "导出完毕！\n/t/K.txt"},
    };
    for (const Case& c : cases) {
        const TableOutcome outcome{c.status, 5, c.reason, c.earlierTable};
        const char* title = c.status == S::Completed ? "恭喜" : "导出分度表";
        EXPECT_EQ(outcomeNotice(outcome, "/t/K.txt"), (Notice{c.message, title}));
    }
}

}  // namespace
}  // namespace kelvora::table
