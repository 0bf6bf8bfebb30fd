// SPDX-License-Identifier: MIT
#pragma once

#include <QWidget>

#include "ui/qt/window_style.h"

namespace kelvora::engineer {

// A page of the engineer's window's tabs: its controls placed in twips, on a page as large as
// every other, which the tabs are made to hold.
class TabPage : public QWidget {
public:
    TabPage(QSize size, const char* name) {
        setObjectName(QString::fromLatin1(name));
        setFixedSize(size);
        ui::styleWindow(this);  // over the tabs' own pane
    }
    QSize sizeHint() const override { return size(); }
};

}  // namespace kelvora::engineer
