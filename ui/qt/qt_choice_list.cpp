#include "ui/qt/qt_choice_list.h"

#include <QPainter>
#include <QStyleOption>

namespace kelvora::ui {
namespace {

constexpr QColor kEdgeColour(128, 144, 176);
constexpr int kTextLeft = 6;     // px
constexpr int kArrowWidth = 16;  // px at the right

}  // namespace

void ChoiceBox::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QRect face = rect();
    painter.fillRect(face, palette().color(QPalette::Button));
    painter.setPen(kEdgeColour);
    painter.drawRect(face.adjusted(0, 0, -1, -1));

    painter.setPen(palette().color(QPalette::ButtonText));
    const QRect text = face.adjusted(kTextLeft, 0, -kArrowWidth, 0);
    painter.drawText(text, Qt::AlignLeft | Qt::AlignVCenter, currentText());

    QStyleOption arrow;
    arrow.initFrom(this);
    arrow.rect = QRect(face.right() - kArrowWidth, face.top(), kArrowWidth, face.height())
                     .adjusted(4, face.height() / 3, -4, -face.height() / 3);
    arrow.palette.setColor(QPalette::ButtonText, palette().color(QPalette::ButtonText));
    style()->drawPrimitive(QStyle::PE_IndicatorArrowDown, &arrow, &painter, this);
}

QtChoiceList::QtChoiceList(QWidget* parent, const QString& objectName)
    : QObject(new ChoiceBox(parent)), m_box(static_cast<ChoiceBox*>(QObject::parent())) {
    m_box->setObjectName(objectName);
    m_box->setEditable(false);
    connect(m_box, &QComboBox::activated, this, [this] { raiseClick(); });
}

void QtChoiceList::addItem(std::string_view item) { m_box->addItem(QString::fromUtf8(item)); }

}  // namespace kelvora::ui
