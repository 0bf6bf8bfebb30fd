// SPDX-License-Identifier: MIT
#pragma once

#include <QRadioButton>
#include <vector>

#include "ui/controls.h"

namespace kelvora::ui {

// The contract's option-button array on QRadioButtons of one parent, named
// `<arrayName>_<index>` (Option1_7). A click by the user runs the handlers with the index.
// It lives as a child of `parent`, beside its buttons.
class QtOptionGroup : public QObject, public OptionGroup {
public:
    QtOptionGroup(QWidget* parent, const QString& arrayName,
                  const std::vector<std::string>& captions);

    int count() const override { return static_cast<int>(m_buttons.size()); }
    std::string caption(int index) const override {
        return m_buttons.at(index)->text().toStdString();
    }
    int selected() const override;
    void select(int index) override { m_buttons.at(index)->setChecked(true); }

    QRadioButton* button(int index) const { return m_buttons.at(index); }

private:
    std::vector<QRadioButton*> m_buttons;
};

}  // namespace kelvora::ui
