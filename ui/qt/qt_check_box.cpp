// SPDX-License-Identifier: MIT
#include "ui/qt/qt_check_box.h"

#include "ui/qt/handler_scope.h"

namespace kelvora::ui {

QtCheckBox::QtCheckBox(QWidget* parent, const QString& objectName)
    : QObject(new QCheckBox(parent)), m_box(static_cast<QCheckBox*>(QObject::parent())) {
    m_box->setObjectName(objectName);
    // clicked, unlike toggled, comes from the user only.
    connect(m_box, &QCheckBox::clicked, this, inHandlerScope(m_box, [this] { raiseClick(); }));
}

}  // namespace kelvora::ui
