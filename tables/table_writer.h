// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "model/converter_model.h"
#include "tables/row_value.h"
#include "tables/table_kinds.h"

namespace kelvora::table {

// What the export window hands over once its checks have passed. The step is a single:
// every row adds that float, widened to double, to the running value.
struct TableRequest {
    TableKind kind;
    std::string namePrefix;  // "Pt100热电阻分度表", "K型热电偶分度表"
    double start;
    double end;
    float step;
};

// The file a table is written to, opened once for the whole export. A table that stood under
// its name stays as it was until the new one is complete: only finish() puts the new table in
// its place. Records arrive as UTF-8.
class TableFile {
public:
    // About how many bytes the table will take. Asked at most once, by begin(), and only after
    // the file itself has been accepted, since telling converts the range's ends.
    using ExpectedBytes = std::function<std::uint64_t()>;

    virtual ~TableFile() = default;
    // Takes the file for an export. False, with nothing written, when the file cannot be taken
    // or the table would not fit.
    virtual bool begin(const ExpectedBytes& expectedBytes) = 0;
    // Adds one record; records may wait before they reach the system. False once the file has
    // failed.
    virtual bool write(std::string_view record) = 0;
    // After the last record: the table takes its place under its name. False when that failed.
    virtual bool finish() = 0;
    // After a cancel or a failure: nothing of the unfinished table is left behind.
    virtual void discard() {}
    // Whether a table stood under the name when the export began.
    virtual bool earlierTable() const { return false; }
    virtual std::string lastError() const = 0;  // why the file was refused or failed
};

// Told after each row; returning false ends the export there (the user cancelled).
class RowProgress {
public:
    virtual ~RowProgress() = default;
    virtual bool keepGoing(std::size_t rowsWritten, std::size_t rowsExpected) = 0;
};

// How an export ended. Only a completed one leaves its table; after any other end an earlier
// table under the name is there as it was.
struct TableOutcome {
    enum class Status { Completed, Cancelled, Refused, Failed };
    Status status;
    std::size_t rows;           // rows written: the table's, once Completed
    std::string error;          // Refused (nothing written) or Failed: the reason
    bool earlierTable = false;  // a table stood under the name when the export began
};

// The rows start, start + s, ... up to end, as the double accumulation gives them, estimated
// for a progress display.
std::size_t expectedRows(double start, double end, float step);

// Writes the table by driving the converter's panel row by row: the marking click handler
// first, each running value written into the input field, the result field copied unchanged.
TableOutcome writeTable(ConverterModel& model, const TableRequest& request, TableFile& file,
                        RowProgress* progress = nullptr);

// How a table's records are laid out. The default is the export window's file: GBK text,
// records framed by CR LF, two tab-separated columns under two header records. CSV is one
// header line naming the columns with their units, then "first,result" lines ended by LF.
enum class TableFormat { Gbk, Csv };
struct TableLayout {
    TableFormat format = TableFormat::Gbk;
    std::string_view temperatureUnit = "℃";      // in the GBK headers
    std::string_view csvTemperatureUnit = "°C";  // in the CSV header
    std::string referenceTemperature = "0";  // the thermocouple titles' 参考温度, in the unit
    std::string titleNote;                   // added to the title record, "" for none
    // Added to the CSV header's column names, "" for none: " (reference junction 25 °C)".
    std::string csvTemperatureNote;
    std::string csvSignalNote;
};

// The file a table goes to: its prefix, its kind's suffix, what `note` adds (kelvora-cli's
// options: "-参考端25℃"), and the extension of its format.
std::string tableFileName(const TableRequest& request, std::string_view note = {},
                          TableFormat format = TableFormat::Gbk);

// The bytes of the table's records in `layout` (GBK or UTF-8), counted from the kind's formats
// and the rows, with `resultBytes` for the result column over all rows.
std::uint64_t tableBytes(const TableRequest& request, const TableLayout& layout,
                         double resultBytes);

// The text the other column shows for one row: `read` is the double the input field reads
// from the row value's text (rowValueRead), given so that no row writes and parses its text.
using RowConversion = std::function<std::string(double read)>;

// Rows through the converter's panel: the marking click handler runs now, and each row's text
// is written into the input field and the result field copied unchanged.
RowConversion panelRows(ConverterModel& model, TableKind kind);

// Writes the table with each row's result from `convert`. Before the rows, once the file has
// been accepted, some rows are converted for the size of the result column: the rows where the
// results change width, found by halving the range.
TableOutcome writeTable(const TableRequest& request, TableFile& file, const RowConversion& convert,
                        const TableLayout& layout, RowProgress* progress = nullptr);

}  // namespace kelvora::table
