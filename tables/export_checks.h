// SPDX-License-Identifier: MIT
#pragma once

#include <kelvora/limits.h>

#include <string>
#include <variant>

#include "model/converter_model.h"
#include "tables/table_kinds.h"
#include "tables/table_writer.h"

namespace kelvora::table {

// The texts of one half of the export window: start, end, step.
struct RangeTexts {
    std::string start;
    std::string end;
    std::string step;
};

// A message box to show: a failed check, or how an export ended.
struct Notice {
    std::string message;
    std::string title;
    bool operator==(const Notice&) const = default;
};

using CheckResult = std::variant<Notice, TableRequest>;

// The start, end and step of a range once its texts are read; the step is a single.
struct RangeValues {
    double start;
    double end;
    float step;
};

// The checks both halves share, first: no field exactly empty (blanks are not empty and read
// 0), and a step above 0.00001 compared as floats.
std::variant<Notice, RangeValues> readRange(const RangeTexts& texts);

// The limits a table's rows take and what to say when its range leaves them.
struct RangeLimits {
    Limits limits;
    Notice outside;
};

// The request when its start and end lie within the limits; their notice otherwise.
CheckResult checkRange(TableRequest request, const RangeLimits& limits);

// Checks a table of `kind` for the type selected in the main window, in order, reporting the
// first failure only. A thermocouple table is not checked for its start lying below its end:
// such a table has its headers only.
CheckResult checkExport(const ConverterModel& model, TableKind kind, const RangeTexts& texts);

// The frame captions, which are also the file name prefixes.
std::string rtdNamePrefix(const ConverterModel& model);
std::string thermocoupleNamePrefix(const ConverterModel& model);

}  // namespace kelvora::table
