// SPDX-License-Identifier: MIT
#include "ui/qt/qt_choice_list.h"

#include <QPainter>
#include <QStandardItemModel>
#include <QStyleOption>
#include <algorithm>

#include "ui/qt/handler_scope.h"

namespace kelvora::ui {
namespace {

constexpr QColor kEdgeColour(128, 144, 176);
constexpr int kTextLeft = 6;     // px
constexpr int kArrowWidth = 16;  // px at the right
constexpr int kFocusMargin = 3;  // px between the shown entry and its focus mark

}  // namespace

void ChoiceBox::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QRect face = rect();
    painter.fillRect(face, palette().color(QPalette::Button));
    painter.setPen(kEdgeColour);
    painter.drawRect(face.adjusted(0, 0, -1, -1));

    painter.setPen(palette().color(QPalette::ButtonText));
    const QRect text = face.adjusted(kTextLeft, 0, -kArrowWidth, 0);
    QRect drawn;
    painter.drawText(text, Qt::AlignLeft | Qt::AlignVCenter, currentText(), &drawn);
    // With the keyboard focus, a dotted mark round the shown entry: the flat face has no
    // frame of the style's to show it.
    if (hasFocus()) {
        painter.setPen(QPen(palette().color(QPalette::ButtonText), 1, Qt::DotLine));
        painter.drawRect(drawn.adjusted(-kFocusMargin, -1, kFocusMargin, 0));
    }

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
    connect(m_box, &QComboBox::activated, this, inHandlerScope(m_box, [this] { raiseClick(); }));
}

void QtChoiceList::clear() {
    m_box->clear();
    m_headingRows.clear();
}

void QtChoiceList::addItem(std::string_view item) { m_box->addItem(QString::fromUtf8(item)); }

void QtChoiceList::addHeading(std::string_view heading) {
    m_headingRows.push_back(m_box->count());
    m_box->addItem(QString::fromUtf8(heading));
    // The box's own model: the keyboard and the mouse pass over a row it does not enable.
    QStandardItem* row = static_cast<QStandardItemModel*>(m_box->model())->item(m_box->count() - 1);
    row->setFlags(row->flags() & ~(Qt::ItemIsEnabled | Qt::ItemIsSelectable));
    QFont bold = m_box->font();
    bold.setBold(true);
    row->setFont(bold);
}

int QtChoiceList::rowOf(int index) const {
    if (index < 0) return -1;
    int row = index;
    for (int heading : m_headingRows)
        if (heading <= row) ++row;
    return row;
}

int QtChoiceList::indexOf(int row) const {
    if (row < 0 || std::binary_search(m_headingRows.begin(), m_headingRows.end(), row)) return -1;
    return row - int(std::lower_bound(m_headingRows.begin(), m_headingRows.end(), row) -
                     m_headingRows.begin());
}

}  // namespace kelvora::ui
