// SPDX-License-Identifier: MIT
#include "ui/qt/qt_text_field.h"

#include <QKeyEvent>
#include <QPainter>
#include <QShortcut>

#include "ui/qt/click.h"
#include "ui/qt/handler_scope.h"

namespace kelvora::ui {
namespace {

constexpr QColor kEdgeColour(128, 144, 176);

}  // namespace

FieldEdit::FieldEdit(QWidget* parent) : QLineEdit(parent) {
    setFrame(false);
    setAutoFillBackground(true);
    setBackgroundRole(QPalette::Base);
    setTextMargins(kEdge + kPadding, kEdge, kEdge + kPadding, kEdge);
}

int FieldEdit::textWidth() const {
    constexpr int kLineEditMargin = 2;  // QLineEdit's own, each side of the text
    const QMargins margins = textMargins();
    return width() - margins.left() - margins.right() - 2 * kLineEditMargin;
}

void FieldEdit::paintEvent(QPaintEvent* event) {
    QLineEdit::paintEvent(event);
    QPainter painter(this);
    painter.setPen(kEdgeColour);
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

bool FieldEdit::event(QEvent* event) {
    if (event->type() == QEvent::ShortcutOverride) {
        const QKeySequence keys(static_cast<QKeyEvent*>(event)->keyCombination());
        // The window's own, not a part's: a tab's Ctrl+C copies its sheet only from outside
        // its fields.
        for (const QShortcut* shortcut :
             window()->findChildren<QShortcut*>(Qt::FindDirectChildrenOnly))
            if (shortcut->isEnabled() && shortcut->keys().contains(keys)) {
                event->ignore();  // the shortcut goes ahead
                return true;
            }
    }
    return QLineEdit::event(event);
}

void FieldEdit::mouseReleaseEvent(QMouseEvent* event) {
    QLineEdit::mouseReleaseEvent(event);
    if (isClick(*this, *event)) emit clicked();
}

QtTextField::QtTextField(QWidget* parent, const QString& objectName)
    : QObject(new FieldEdit(parent)), m_edit(static_cast<FieldEdit*>(QObject::parent())) {
    m_edit->setObjectName(objectName);
    connect(m_edit, &QLineEdit::textChanged, this,
            inHandlerScope(m_edit, [this] { raiseChange(); }));
    connect(m_edit, &FieldEdit::clicked, this, inHandlerScope(m_edit, [this] { raiseClick(); }));
}

std::string QtTextField::text() const { return m_edit->text().toStdString(); }

void QtTextField::setText(std::string_view text) {
    const QString value = QString::fromUtf8(text);
    if (value == m_edit->text()) return;
    m_edit->setText(value);
    // A value written from code is shown from its start, where its leading digits are, when it
    // is too long for the field; the field being typed in keeps its cursor.
    if (!m_edit->hasFocus()) m_edit->setCursorPosition(0);
}

}  // namespace kelvora::ui
