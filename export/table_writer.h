#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "export/table_kinds.h"
#include "model/converter_model.h"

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

// The file a table is written to. create() replaces any file of that name and writes the first
// record; append() adds one. Each call opens and closes the file again, so every record that
// returned true is on disk. Records arrive as UTF-8; the file holds GBK.
class TableFile {
public:
    virtual ~TableFile() = default;
    virtual bool create(std::string_view record) = 0;
    virtual bool append(std::string_view record) = 0;
    virtual std::string lastError() const = 0;  // the system's reason for the last failure
};

// Told after each row; returning false ends the export there (the user cancelled).
class RowProgress {
public:
    virtual ~RowProgress() = default;
    virtual bool keepGoing(std::size_t rowsWritten, std::size_t rowsExpected) = 0;
};

struct TableOutcome {
    enum class Status { Completed, Cancelled, Failed };
    Status status;
    std::size_t rows;   // rows on disk
    std::string error;  // Failed: the system's reason
};

std::string tableFileName(const TableRequest& request);  // prefix and the kind's suffix

// The running value as it goes into the input field: at most 15 significant digits, no
// trailing zeros, exponent form for very small or large magnitudes ("-198", "849.900000001",
// "1e-20"). The field reads it back as the same value.
std::string rowValueText(double value);

// The rows start, start + s, ... up to end, as the double accumulation gives them, estimated
// for a progress display.
std::size_t expectedRows(double start, double end, float step);

// Writes the table by driving the converter's panel row by row: the marking click handler
// first, each running value written into the input field, the result field copied unchanged.
TableOutcome writeTable(ConverterModel& model, const TableRequest& request, TableFile& file,
                        RowProgress* progress = nullptr);

}  // namespace kelvora::table
