// SPDX-License-Identifier: MIT
#pragma once

#include <kelvora/kelvora.h>

#include <string_view>

#include "tables/export_checks.h"
#include "tables/library_table.h"
#include "tables/table_writer.h"

// The export window's own tables without the window: of a type it lists, with nothing the
// library adds. Through the panels, as that window writes them, they are its bytes under its
// name; a window of other settings that writes one must not put other bytes there.
namespace kelvora::table {

// Whether a table of `sensor` with `options` is one of the export window's.
bool isExportWindowTable(const Sensor& sensor, const TableOptions& options);

// Its checks, in that window's words, for the type `type`.
CheckResult checkExportWindowTable(std::string_view type, TableKind kind, const RangeTexts& texts);

// Writes it in `layout` through the panels, on a converter of its own.
TableOutcome writeExportWindowTable(std::string_view type, const TableRequest& request,
                                    TableFile& file, const TableLayout& layout,
                                    RowProgress* progress = nullptr);

}  // namespace kelvora::table
