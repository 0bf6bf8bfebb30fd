// SPDX-License-Identifier: MIT
#pragma once

#include <QComboBox>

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

    void clear() override { m_box->clear(); }
    void addItem(std::string_view item) override;
    int count() const override { return m_box->count(); }
    std::string item(int index) const override { return m_box->itemText(index).toStdString(); }
    int currentIndex() const override { return m_box->currentIndex(); }
    void setCurrentIndex(int index) override { m_box->setCurrentIndex(index); }

    ChoiceBox* widget() const { return m_box; }

private:
    ChoiceBox* m_box;
};

}  // namespace kelvora::ui
