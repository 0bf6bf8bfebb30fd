// SPDX-License-Identifier: MIT
// Graduation tables end to end through the panel and the file, and the same tables without
// the file, and the file alone: how the time splits between conversion and file handling.
#include <benchmark/benchmark.h>

#include "model/headless_converter.h"
#include "tables/table_file.h"
#include "tests/support/temporary_directory.h"

namespace kelvora::table {
namespace {

// Takes the records and keeps nothing: the conversion and formatting cost alone.
class NullTableFile : public TableFile {
public:
    bool begin(const ExpectedBytes&) override { return true; }
    bool write(std::string_view record) override {
        benchmark::DoNotOptimize(record.data());
        return true;
    }
    bool finish() override { return true; }
    std::string lastError() const override { return {}; }
};

const TableRequest kPt100{TableKind::ResistanceByTemperature, "Pt100热电阻分度表", -200, 850, 0.1f};
const TableRequest kCu100{TableKind::TemperatureByResistance, "Cu100热电阻分度表", 78.484, 164.27,
                          0.001f};

void runTable(benchmark::State& state, const TableRequest& request, const char* type, bool toFile) {
    HeadlessConverter converter;
    converter.controls.Option1.click(rtd::findRtdType(type));
    test::TemporaryDirectory directory;
    std::size_t rows = 0;
    for (auto _ : state) {
        DiskTableFile file(directory.filePath(tableFileName(request)));
        NullTableFile nothing;
        rows =
            writeTable(converter.model, request, toFile ? static_cast<TableFile&>(file) : nothing)
                .rows;
    }
    state.counters["rows"] = double(rows);
    state.counters["rows_per_s"] =
        benchmark::Counter(double(rows), benchmark::Counter::kIsIterationInvariantRate);
}

void BM_Table_Pt100_RofT(benchmark::State& state) { runTable(state, kPt100, "Pt100", true); }
void BM_Table_Pt100_RofT_WithoutFile(benchmark::State& state) {
    runTable(state, kPt100, "Pt100", false);
}
void BM_Table_Cu100_TofR(benchmark::State& state) { runTable(state, kCu100, "Cu100", true); }
void BM_Table_Cu100_TofR_WithoutFile(benchmark::State& state) {
    runTable(state, kCu100, "Cu100", false);
}
BENCHMARK(BM_Table_Pt100_RofT)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Table_Pt100_RofT_WithoutFile)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Table_Cu100_TofR)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Table_Cu100_TofR_WithoutFile)->Unit(benchmark::kMillisecond);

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
