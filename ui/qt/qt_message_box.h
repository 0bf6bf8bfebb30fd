// SPDX-License-Identifier: MIT
#pragma once

#include <QFont>
#include <QString>
#include <QWidget>

#include "ui/controls.h"

namespace kelvora::ui {

// A modal box with the title, the text, one OK button and no icon, wide enough for the window
// manager to show the whole title beside its buttons.
class QtMessageBox : public MessageBox {
public:
    explicit QtMessageBox(QWidget* parent) : m_parent(parent) {}
    void show(std::string_view message, std::string_view title) override;

    // The least width that shows `title` in `font` with room for the caption bar's icon and
    // buttons.
    static int widthForTitle(const QString& title, const QFont& font);

private:
    QWidget* m_parent;
};

}  // namespace kelvora::ui
