// SPDX-License-Identifier: MIT
// Graduation tables through the panel, by turns without a file, to a file, and an empty table
// file: how the time splits between the rows' conversions, the file's fixed cost (its temporary
// file, the fsync and the rename, timed in the table's own file) and its records, each round a
// triple, so that a busy machine slows all three alike. And the cost of one record into an open
// file.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <vector>

#include "bench/paired.h"
#include "model/headless_converter.h"
#include "tables/table_file.h"
#include "tests/support/temporary_directory.h"

namespace kelvora::table {
namespace {

// Takes the records and keeps nothing: the conversion and formatting cost alone, the size
// estimate's conversions included.
class NullTableFile : public TableFile {
public:
    bool begin(const ExpectedBytes& bytes) override {
        benchmark::DoNotOptimize(bytes());
        return true;
    }
    bool write(std::string_view record) override {
        benchmark::DoNotOptimize(record.data());
        return true;
    }
    bool finish() override { return true; }
    std::string lastError() const override { return {}; }
};

// The table's file, its fixed part timed: taking the temporary file (the size estimate's
// conversions left out, which the bare run has too) and finishing it, where the fsync waits for
// the table's bytes and the rename puts it in place. What is left of the file's time is the
// records'.
class TimedTableFile : public TableFile {
public:
    explicit TimedTableFile(TableFile& file) : m_file(file) {}
    bool begin(const ExpectedBytes& expectedBytes) override {
        double estimating = 0;
        bool begun = false;
        const double whole = bench::secondsOf([&] {
            begun = m_file.begin([&] {
                std::uint64_t bytes = 0;
                estimating = bench::secondsOf([&] { bytes = expectedBytes(); });
                return bytes;
            });
        });
        fixed += whole - estimating;
        return begun;
    }
    bool write(std::string_view record) override { return m_file.write(record); }
    bool finish() override {
        bool finished = false;
        fixed += bench::secondsOf([&] { finished = m_file.finish(); });
        return finished;
    }
    void discard() override { m_file.discard(); }
    bool earlierTable() const override { return m_file.earlierTable(); }
    std::string lastError() const override { return m_file.lastError(); }

    double fixed = 0;  // seconds

private:
    TableFile& m_file;
};

const TableRequest kPt100{TableKind::ResistanceByTemperature, "Pt100热电阻分度表", -200, 850, 0.1f};
const TableRequest kCu100{TableKind::TemperatureByResistance, "Cu100热电阻分度表", 78.484, 164.27,
                          0.001f};

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// The file's fixed cost: its temporary file taken beside an earlier table, the headers, the
// fsync and the rename over the earlier table.
void writeEmptyTable(const std::string& path) {
    DiskTableFile file(path);
    file.begin([] { return std::uint64_t(0); });
    file.write("\r\n 温度\t 阻值");
    file.finish();
}

// Each round's times; the counters are their medians and the median of the rounds' file cost a
// record beside the table's fixed cost over the rows' conversions, and the round's time is the
// table with its file.
void runTable(benchmark::State& state, const TableRequest& request, const char* type) {
    HeadlessConverter converter;
    converter.controls.Option1.click(rtd::findRtdType(type));
    test::TemporaryDirectory directory;
    const std::string path = directory.filePath(tableFileName(request));
    const std::string empty = directory.filePath("empty.txt");
    std::size_t rows = 0;
    std::vector<double> wholes, bares, fixeds, empties, shares;
    for (auto _ : state) {
        NullTableFile nothing;
        bares.push_back(bench::secondsOf([&] { writeTable(converter.model, request, nothing); }));
        DiskTableFile disk(path);
        TimedTableFile file(disk);
        wholes.push_back(
            bench::secondsOf([&] { rows = writeTable(converter.model, request, file).rows; }));
        fixeds.push_back(file.fixed);
        empties.push_back(bench::secondsOf([&] { writeEmptyTable(empty); }));
        shares.push_back((wholes.back() - bares.back() - fixeds.back()) / bares.back());
        state.SetIterationTime(wholes.back());
    }
    state.counters["rows"] = double(rows);
    state.counters["whole_s"] = median(wholes);
    state.counters["bare_s"] = median(bares);
    state.counters["fixed_s"] = median(fixeds);
    state.counters["empty_s"] = median(empties);
    state.counters["record_share"] = median(shares);
}

void BM_Table_Pt100_RofT(benchmark::State& state) { runTable(state, kPt100, "Pt100"); }
void BM_Table_Cu100_TofR(benchmark::State& state) { runTable(state, kCu100, "Cu100"); }
BENCHMARK(BM_Table_Pt100_RofT)->Iterations(15)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Table_Cu100_TofR)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

// The per-row file cost: one record into the open file, which hands records over in batches.
void BM_TableFile_WriteOneRecord(benchmark::State& state) {
    test::TemporaryDirectory directory;
    DiskTableFile file(directory.filePath("rows.txt"));
    file.begin([] { return std::uint64_t(0); });
    file.write("\r\n 温度\t 阻值");
    for (auto _ : state) file.write("\r\n -200.00\t 18.520");
    file.finish();
}
BENCHMARK(BM_TableFile_WriteOneRecord)->Iterations(1000000)->Unit(benchmark::kNanosecond);

}  // namespace
}  // namespace kelvora::table
