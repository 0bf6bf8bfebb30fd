// SPDX-License-Identifier: MIT
#pragma once

#include <kelvora/kelvora.h>

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "tables/export_checks.h"
#include "tables/table_kinds.h"
#include "tables/table_writer.h"

// Graduation tables of any sensor through the library, with what it converts with beyond the
// export window: the reference junction, the unit, a calibrated set, the exact inverse. The
// command line and the engineer's window write them alike, so the same request gives the same
// file under the same name from either.
namespace kelvora::table {

// How a table's rows were made beyond its type and kind, as its title, its CSV header and its
// name state it.
struct TableOptions {
    Options library;                   // the junction, the unit and the inverse of the rows
    std::optional<Calibration> cvd;    // a Callendar–Van Dusen set, stated as R0, A, B and C
    std::vector<double> coefficients;  // or the type's own coefficients as they were given

    bool calibrated() const { return cvd || !coefficients.empty(); }
};

// How a window states the sensor it converts with: a set other than its type's own as its R0,
// A, B and C where it is of the Callendar–Van Dusen form, as the type's coefficients otherwise.
TableOptions tableOptions(const Sensor& sensor, const Options& options);

// The two kinds of table of the sensor's signal: E(t) and t(E), or R(t) and t(R).
std::array<TableKind, 2> kindsOf(const Sensor& sensor);

// The table's layout in `format`: its units, its 参考温度 and what the options add to the
// title record and to the CSV header's columns.
TableLayout libraryLayout(const TableOptions& options, const KindInfo& kind, TableFormat format);

// What the file's name adds for the options, in a fixed order, so that a table made with them
// never takes the place of the export window's: "-参考端25℃", "-℉", "-校准", "-精确反算".
std::string nameSuffix(const TableOptions& options, const KindInfo& kind);

// A range whose start lies above its end: it would make a table of no rows, a success that
// wrote nothing.
struct FallingRange {
    double start;
    double end;
};
// A step too small to move the rows at the range's widest value (1e12 Ω and 0.00002): the rows
// would stand still there for ever.
struct LostStep {
    float step;
    double value;
};
// Each of them in the user's words.
std::string refusalText(const FallingRange& falling);
std::string refusalText(const LostStep& lost);

// The request for a table of `sensor`, named after it, or why there is none: the range's texts
// as the export window reads them, a falling range, a lost step, or an end the library refuses
// (one beyond every number, "1e400", among them).
using LibraryRequest = std::variant<TableRequest, Notice, FallingRange, LostStep, OutOfRange>;
LibraryRequest libraryRequest(const Sensor& sensor, const TableOptions& options,
                              const KindInfo& kind, const RangeTexts& texts);

// The other column of a row, by the library: the value the row's text reads as (rowValueRead),
// converted with the options and printed as the window prints its fields. Throws the library's
// OutOfRange where it refuses the value.
std::string libraryRow(const Sensor& sensor, const Options& options, const KindInfo& kind,
                       double read);

}  // namespace kelvora::table
