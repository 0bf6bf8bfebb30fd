// SPDX-License-Identifier: MIT
#pragma once

#include <kelvora/kelvora.h>

#include <string>
#include <string_view>
#include <variant>

#include "engineer/shared_settings.h"
#include "tables/export_checks.h"
#include "tables/library_table.h"
#include "tables/table_writer.h"

// The graduation table of the window's sensor: what kelvora-cli table writes for the same type,
// options and range, byte for byte and under the same name.
namespace kelvora::engineer {

// What the table dialog asks for.
struct TableChoice {
    table::TableKind kind;
    table::RangeTexts range;
    table::TableFormat format;
};

// A table ready to write.
struct PlannedTable {
    table::TableRequest request;
    table::TableLayout layout;
    std::string fileName;  // the name suggested for it
    Sensor sensor;
    Options options;
    // The export window's own table (a type it lists, nothing added): its rows are the panels',
    // so that its name never holds other bytes.
    bool exportWindow;
};

// The table the window's settings and the choice make, or why there is none, in the window's
// words.
std::variant<PlannedTable, std::string> planTable(const SharedSettings& settings,
                                                  const TableChoice& choice);

// How writing a table went, in the window's words, naming the file as it was shown. A refused
// file (nothing written: no room, a name that is no file) can be mended in the dialog.
struct WrittenTable {
    std::string said;
    bool refused;
};

// Writes the table into `file`.
WrittenTable writeTable(const PlannedTable& table, table::TableFile& file,
                        std::string_view shownPath, table::RowProgress* progress = nullptr);

}  // namespace kelvora::engineer
