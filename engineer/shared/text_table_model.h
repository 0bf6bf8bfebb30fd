// SPDX-License-Identifier: MIT
#pragma once

#include <QAbstractTableModel>
#include <vector>

#include "engineer/text_table.h"

namespace kelvora::engineer {

// A TextTable for a QTableView: a cell's text is made when the view shows it, and rows come in
// as they are ready, so that a million of them cost the view no more than a screenful.
class TextTableModel : public QAbstractTableModel {
public:
    using QAbstractTableModel::QAbstractTableModel;

    // `table` from now on, with its first `rows` rows; it outlives its showing here.
    void setTable(const TextTable& table, int rows);
    void showRows(int rows);  // the first `rows` rows of the table are ready

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    const TextTable* m_table = nullptr;
    int m_rows = 0;
    int m_columns = 0;
    std::vector<bool> m_words;  // of each column, from its heading: read for every cell shown
};

}  // namespace kelvora::engineer
