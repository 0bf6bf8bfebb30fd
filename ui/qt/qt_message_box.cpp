#include "ui/qt/qt_message_box.h"

#include <QMessageBox>

namespace kelvora::ui {

void QtMessageBox::show(std::string_view message, std::string_view title) {
    QMessageBox box(QMessageBox::NoIcon, QString::fromUtf8(title.data(), qsizetype(title.size())),
                    QString::fromUtf8(message.data(), qsizetype(message.size())), QMessageBox::Ok,
                    m_parent);
    box.exec();
}

}  // namespace kelvora::ui
