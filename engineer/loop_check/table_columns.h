// SPDX-License-Identifier: MIT
#pragma once

class QTableView;

namespace kelvora::engineer {

// Each column as wide as its heading and cells need, and the table's spare width shared out
// evenly over them, so that a long heading (E(t)−E(298.15 K)) is never cut. Asked again when
// the table's contents change while it is shown; a hidden table is fitted when it shows.
void fitColumns(QTableView* table);

}  // namespace kelvora::engineer
