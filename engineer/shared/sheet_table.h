// SPDX-License-Identifier: MIT
#pragma once

#include <QTableView>
#include <string_view>

#include "common/phrase.h"
#include "ui/qt/twips.h"

namespace kelvora::engineer {

class TextTableModel;

// A tab's table of results, in the window's fonts, on its own model. The keyboard gets out of
// it as out of any control: Tab and Shift+Tab go to the next and previous control, and Ctrl+Tab
// switches tabs, where a table view would move from cell to cell.
class SheetTable : public QTableView {
public:
    SheetTable(QWidget* page, const char* objectName, Phrase accessibleName,
               const ui::TwipsBox& box);

    TextTableModel* textModel() const { return m_model; }

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    TextTableModel* m_model;
};

}  // namespace kelvora::engineer
