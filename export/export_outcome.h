#pragma once

#include <string_view>

#include "export/export_checks.h"
#include "export/table_writer.h"

namespace kelvora::table {

// The box that tells how an export ended. `path` is the table file as the user's system
// names it; a finished table names it only when it went to the documents folder (`fellBack`)
// instead of the program's directory.
Notice outcomeNotice(const TableOutcome& outcome, std::string_view path, bool fellBack);

}  // namespace kelvora::table
