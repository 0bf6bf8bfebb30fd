// SPDX-License-Identifier: MIT
#pragma once

#include <QCheckBox>

#include "ui/controls.h"

namespace kelvora::ui {

// The contract's check box on a QCheckBox it creates on `parent`: a click or the space bar
// runs the click handlers, a setting from code runs none. It lives as the box's child.
class QtCheckBox : public QObject, public CheckBox {
public:
    QtCheckBox(QWidget* parent, const QString& objectName);

    bool isChecked() const override { return m_box->isChecked(); }
    void setChecked(bool checked) override { m_box->setChecked(checked); }

    QCheckBox* widget() const { return m_box; }

private:
    QCheckBox* m_box;
};

}  // namespace kelvora::ui
