#include "ui/qt/qt_choice_list.h"

namespace kelvora::ui {

QtChoiceList::QtChoiceList(QWidget* parent, const QString& objectName) : m_box(new QComboBox(parent)) {
    m_box->setObjectName(objectName);
    m_box->setEditable(false);
    QObject::connect(m_box, &QComboBox::activated, [this] { raiseClick(); });
}

void QtChoiceList::addItem(std::string_view item) {
    m_box->addItem(QString::fromUtf8(item.data(), static_cast<qsizetype>(item.size())));
}

}  // namespace kelvora::ui
