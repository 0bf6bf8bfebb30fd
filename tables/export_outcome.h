// SPDX-License-Identifier: MIT
#pragma once

#include <string_view>

#include "tables/export_checks.h"
#include "tables/table_writer.h"

namespace kelvora::table {

// The box that tells how an export ended. `path` is the table file as the user's system
// names it; every outcome names it.
Notice outcomeNotice(const TableOutcome& outcome, std::string_view path);

}  // namespace kelvora::table
