// SPDX-License-Identifier: MIT
#pragma once

#include <QDialog>

#include "info/links.h"
#include "ui/qt/twips.h"

namespace kelvora::ui {
class ClickLabel;
}

namespace kelvora::info {

// The frame the About, notes and recommendations windows share: fixed single border, close
// box only, the window colour, modal, its frame centred on the screen when shown. The size
// given is the outer one, frame included.
class InfoWindow : public QDialog {
    Q_OBJECT
public:
    InfoWindow(QWidget* parent, const QString& objectName, int widthTwips, int heightTwips,
               LinkOpener opener);

protected:
    // A click on `label` opens `url`; the label shows the pointing hand.
    void makeLink(ui::ClickLabel* label, const QUrl& url);

private:
    LinkOpener m_opener;
};

}  // namespace kelvora::info
