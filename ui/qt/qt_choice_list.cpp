#include "ui/qt/qt_choice_list.h"

namespace kelvora::ui {

QtChoiceList::QtChoiceList(QWidget* parent, const QString& objectName)
    : QObject(new QComboBox(parent)), m_box(static_cast<QComboBox*>(QObject::parent())) {
    m_box->setObjectName(objectName);
    m_box->setEditable(false);
    connect(m_box, &QComboBox::activated, this, [this] { raiseClick(); });
}

void QtChoiceList::addItem(std::string_view item) { m_box->addItem(QString::fromUtf8(item)); }

}  // namespace kelvora::ui
