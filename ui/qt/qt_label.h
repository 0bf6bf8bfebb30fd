#pragma once

#include <QLabel>

#include "ui/controls.h"

namespace kelvora::ui {

class QtLabel : public Label {
public:
    QtLabel(QWidget* parent, const QString& objectName);

    std::string caption() const override { return m_label->text().toStdString(); }
    void setCaption(std::string_view caption) override;
    std::string toolTip() const override { return m_label->toolTip().toStdString(); }
    void setToolTip(std::string_view toolTip) override;

    QLabel* widget() const { return m_label; }

private:
    QLabel* m_label;
};

}  // namespace kelvora::ui
