#include "ui/qt/qt_text_field.h"

#include <QMouseEvent>

namespace kelvora::ui {

void FieldEdit::mouseReleaseEvent(QMouseEvent* event) {
    QLineEdit::mouseReleaseEvent(event);
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit clicked();
}

QtTextField::QtTextField(QWidget* parent, const QString& objectName)
    : m_edit(new FieldEdit(parent)) {
    m_edit->setObjectName(objectName);
    QObject::connect(m_edit, &QLineEdit::textChanged, [this] { raiseChange(); });
    QObject::connect(m_edit, &FieldEdit::clicked, [this] { raiseClick(); });
}

std::string QtTextField::text() const { return m_edit->text().toStdString(); }

void QtTextField::setText(std::string_view text) {
    const QString value = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
    if (value != m_edit->text()) m_edit->setText(value);
}

}  // namespace kelvora::ui
