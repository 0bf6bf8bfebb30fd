// SPDX-License-Identifier: MIT
#include "ui/qt/qt_message_box.h"

#include <QFontMetrics>
#include <QGridLayout>
#include <QIcon>
#include <QMessageBox>
#include <QPushButton>

namespace kelvora::ui {

int QtMessageBox::widthForTitle(const QString& title, const QFont& font) {
    // The icon, the close box and the edges of a caption bar, as window managers draw them.
    constexpr int kCaptionBarAllowance = 96;
    QFont bold = font;  // caption bars mostly draw their titles bold
    bold.setBold(true);
    return QFontMetrics(bold).horizontalAdvance(title) + kCaptionBarAllowance;
}

void QtMessageBox::show(std::string_view message, std::string_view title) {
    QMessageBox box(QMessageBox::NoIcon, QString::fromUtf8(title), QString::fromUtf8(message),
                    QMessageBox::Ok, m_parent,
                    Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                        Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    box.setObjectName(QStringLiteral("MessageBox"));
    box.button(QMessageBox::Ok)->setIcon(QIcon());  // the style's OK icon is not ours
    // A row of nothing across the box holds it at the title's width.
    if (auto* grid = qobject_cast<QGridLayout*>(box.layout()))
        grid->addItem(new QSpacerItem(widthForTitle(box.windowTitle(), box.font()), 0,
                                      QSizePolicy::Minimum, QSizePolicy::Fixed),
                      grid->rowCount(), 0, 1, grid->columnCount());
    box.exec();
}

}  // namespace kelvora::ui
