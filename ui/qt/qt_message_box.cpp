#include "ui/qt/qt_message_box.h"

#include <QIcon>
#include <QMessageBox>
#include <QPushButton>

namespace kelvora::ui {

void QtMessageBox::show(std::string_view message, std::string_view title) {
    QMessageBox box(QMessageBox::NoIcon, QString::fromUtf8(title), QString::fromUtf8(message),
                    QMessageBox::Ok, m_parent);
    box.button(QMessageBox::Ok)->setIcon(QIcon());  // the style's OK icon is not ours
    box.exec();
}

}  // namespace kelvora::ui
