// SPDX-License-Identifier: MIT
#include "engineer/loop_check/table_columns.h"

#include <QHeaderView>
#include <QTableView>

namespace kelvora::engineer {

// Fits the columns to their contents, then widens them to fill the viewport.
void fitColumns(QTableView* table) {
    QHeaderView* header = table->horizontalHeader();
    header->resizeSections(QHeaderView::ResizeToContents);
    const int count = header->count();
    const int spare = table->viewport()->width() - header->length();
    if (count == 0 || spare <= 0) return;
    // The remainder goes to the first columns: 10 spare pixels over 4 columns add 3, 3, 2 and 2.
    for (int i = 0; i < count; ++i)
        header->resizeSection(i, header->sectionSize(i) + spare / count + (i < spare % count));
}

}  // namespace kelvora::engineer
