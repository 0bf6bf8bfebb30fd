#pragma once

#include <QComboBox>

#include "ui/controls.h"

namespace kelvora::ui {

// The contract's drop-down list on a QComboBox that takes no typing. Only a user's choice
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

    QComboBox* widget() const { return m_box; }

private:
    QComboBox* m_box;
};

}  // namespace kelvora::ui
