#include "ui/qt/qt_label.h"

#include <QMouseEvent>

namespace kelvora::ui {
namespace {

QString fromUtf8(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace

void ClickLabel::mouseReleaseEvent(QMouseEvent* event) {
    QLabel::mouseReleaseEvent(event);
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit clicked();
}

QtLabel::QtLabel(QWidget* parent, const QString& objectName) : m_label(new ClickLabel(parent)) {
    m_label->setObjectName(objectName);
}

void QtLabel::setCaption(std::string_view caption) { m_label->setText(fromUtf8(caption)); }
void QtLabel::setToolTip(std::string_view toolTip) { m_label->setToolTip(fromUtf8(toolTip)); }

}  // namespace kelvora::ui
