// SPDX-License-Identifier: MIT
#include "ui/qt/qt_label.h"

#include "ui/qt/click.h"

namespace kelvora::ui {

// Turns a mouse release that isClick() accepts into the clicked signal, and writes UTF-8 captions
// and tool tips to the label.
void ClickLabel::mouseReleaseEvent(QMouseEvent* event) {
    QLabel::mouseReleaseEvent(event);
    if (isClick(*this, *event)) emit clicked();
}

// The base is initialised first, so parent() already returns the new label here.
QtLabel::QtLabel(QWidget* parent, const QString& objectName)
    : QObject(new ClickLabel(parent)), m_label(static_cast<ClickLabel*>(QObject::parent())) {
    m_label->setObjectName(objectName);
}

void QtLabel::setCaption(std::string_view caption) { m_label->setText(QString::fromUtf8(caption)); }
void QtLabel::setToolTip(std::string_view toolTip) {
    m_label->setToolTip(QString::fromUtf8(toolTip));
}

}  // namespace kelvora::ui
