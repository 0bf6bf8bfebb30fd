#include "ui/qt/qt_text_field.h"

#include "ui/qt/click.h"

namespace kelvora::ui {

void FieldEdit::mouseReleaseEvent(QMouseEvent* event) {
    QLineEdit::mouseReleaseEvent(event);
    if (isClick(*this, *event)) emit clicked();
}

QtTextField::QtTextField(QWidget* parent, const QString& objectName)
    : QObject(new FieldEdit(parent)), m_edit(static_cast<FieldEdit*>(QObject::parent())) {
    m_edit->setObjectName(objectName);
    connect(m_edit, &QLineEdit::textChanged, this, [this] { raiseChange(); });
    connect(m_edit, &FieldEdit::clicked, this, [this] { raiseClick(); });
}

std::string QtTextField::text() const { return m_edit->text().toStdString(); }

void QtTextField::setText(std::string_view text) {
    const QString value = QString::fromUtf8(text);
    if (value != m_edit->text()) m_edit->setText(value);
}

}  // namespace kelvora::ui
