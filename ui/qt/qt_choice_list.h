// SPDX-License-Identifier: MIT
#pragma once

#include <QComboBox>
#include <vector>

#include "ui/controls.h"

namespace kelvora::ui {

// A drop-down list drawn flat in its palette's Button and ButtonText colours, the arrow at the
// right; its open list takes Base and Text.
class ChoiceBox : public QComboBox {
public:
    using QComboBox::QComboBox;

protected:
    void paintEvent(QPaintEvent* event) override;
};

// The contract's drop-down list on a ChoiceBox that takes no typing. Only a user's choice
// (activated) runs the click handlers; a selection from code runs none. It creates its box on
// `parent` and lives as the box's child.
class QtChoiceList : public QObject, public ChoiceList {
public:
    QtChoiceList(QWidget* parent, const QString& objectName);

    void clear() override;
    void addItem(std::string_view item) override;
    // A row of the box that cannot be chosen, in bold.
    void addHeading(std::string_view heading) override;
    int count() const override { return m_box->count() - int(m_headingRows.size()); }
    std::string item(int index) const override {
        return m_box->itemText(rowOf(index)).toStdString();
    }
    int currentIndex() const override { return indexOf(m_box->currentIndex()); }
    void setCurrentIndex(int index) override { m_box->setCurrentIndex(rowOf(index)); }

    ChoiceBox* widget() const { return m_box; }
    int rowOf(int index) const;  // the box's row of entry `index`, headings counted

private:
    int indexOf(int row) const;  // -1 for none or a heading

    ChoiceBox* m_box;
    std::vector<int> m_headingRows;  // rising
};

}  // namespace kelvora::ui
