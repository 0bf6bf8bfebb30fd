// SPDX-License-Identifier: MIT
#include "engineer/shared/text_table_model.h"

namespace kelvora::engineer {

// Shows a table through Qt's model interface without copying it: setTable keeps a pointer, and
// data() asks the table for a cell's text when the view wants it. The row count is the model's
// own, so showRows can reveal rows in steps after setTable. Both announce their changes to the
// view.
void TextTableModel::setTable(const TextTable& table, int rows) {
    beginResetModel();
    m_table = &table;
    m_rows = rows;
    m_columns = table.columnCount();
    m_words.assign(std::size_t(m_columns), false);
    for (int c = 0; c < m_columns; ++c) m_words[std::size_t(c)] = table.heading(c).words;
    endResetModel();
}

// Only grows: the same or a smaller count is ignored, and showing fewer rows takes setTable. Qt
// wants the last new row inclusive, so going from 100 to 250 announces rows 100 to 249.
void TextTableModel::showRows(int rows) {
    if (rows > m_rows) {
        beginInsertRows({}, m_rows, rows - 1);
        m_rows = rows;
        endInsertRows();
    }
}

int TextTableModel::rowCount(const QModelIndex& parent) const {
    // A valid parent is a cell, and cells in a flat table have no children.
    return parent.isValid() ? 0 : m_rows;
}

int TextTableModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : m_columns;
}

QVariant TextTableModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || m_table == nullptr) return {};
    const bool words = m_words[std::size_t(index.column())];
    // Words may run longer than their column: the pointer shows them whole.
    if (role == Qt::DisplayRole || (role == Qt::ToolTipRole && words))
        return QString::fromStdString(m_table->cell(index.row(), index.column()));
    // Words align left and numbers right, so that digits line up.
    if (role == Qt::TextAlignmentRole)
        return int(Qt::AlignVCenter | (words ? Qt::AlignLeft : Qt::AlignRight));
    return {};
}

QVariant TextTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || m_table == nullptr || section >= m_columns) return {};
    if (role != Qt::DisplayRole) return QAbstractTableModel::headerData(section, orientation, role);
    // The unit on a line of its own keeps the columns narrow.
    return QString::fromStdString(headingLines(shownHeading(m_table->heading(section))));
}

}  // namespace kelvora::engineer
