// SPDX-License-Identifier: MIT
#pragma once

#include <QColor>
#include <QWidget>

namespace kelvora::ui {

// The outline of a rounded rectangle, drawn over whatever lies below it and never taking a
// click.
class RoundedOutline : public QWidget {
public:
    RoundedOutline(QWidget* parent, const QString& objectName, const QColor& colour);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor m_colour;
};

}  // namespace kelvora::ui
