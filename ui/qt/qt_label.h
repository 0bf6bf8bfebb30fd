// SPDX-License-Identifier: MIT
#pragma once

#include <QLabel>

#include "ui/controls.h"

namespace kelvora::ui {

// A QLabel that reports a left click, for captions and links that act.
class ClickLabel : public QLabel {
    Q_OBJECT
public:
    using QLabel::QLabel;

signals:
    void clicked();

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
};

// The contract's label on a ClickLabel it creates on `parent`; it lives as the label's child.
class QtLabel : public QObject, public Label {
public:
    QtLabel(QWidget* parent, const QString& objectName);

    std::string caption() const override { return m_label->text().toStdString(); }
    void setCaption(std::string_view caption) override;
    std::string toolTip() const override { return m_label->toolTip().toStdString(); }
    void setToolTip(std::string_view toolTip) override;

    ClickLabel* widget() const { return m_label; }

private:
    ClickLabel* m_label;
};

}  // namespace kelvora::ui
