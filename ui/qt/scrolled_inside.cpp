// SPDX-License-Identifier: MIT
#include "ui/qt/scrolled_inside.h"

#include <QApplication>
#include <QScrollArea>
#include <QWidget>

namespace kelvora::ui {

namespace {

// The window's controls that Tab reaches, in the order it reaches them.
QList<QWidget*> tabOrder(QWidget& window) {
    QList<QWidget*> order;
    for (QWidget* w = window.nextInFocusChain(); w && w != &window; w = w->nextInFocusChain())
        if (w->focusPolicy() & Qt::TabFocus) order.append(w);
    return order;
}

}  // namespace

QScrollArea* scrollInside(QWidget& window) {
    // Listed before the area exists, so that the area is not among the controls to move.
    const QList<QWidget*> controls = window.findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    // Read before the moves, because setParent() takes a control out of the window's focus chain.
    const QList<QWidget*> order = tabOrder(window);
    auto* area = new QScrollArea(&window);
    area->setObjectName(QStringLiteral("ScrolledInside"));
    area->setFrameShape(QFrame::NoFrame);
    area->setFocusPolicy(Qt::NoFocus);
    auto* inside = new QWidget;
    inside->setObjectName(QStringLiteral("ScrolledInsideContent"));
    for (QWidget* control : controls) {
        if (control->isWindow()) continue;
        const QRect place = control->geometry();
        const bool shown = !control->isHidden();
        // setParent() moves a widget to (0, 0) and hides it, so its place and its shown state are
        // put back afterwards.
        control->setParent(inside);
        control->setGeometry(place);
        control->setVisible(shown);
    }
    area->setWidget(inside);
    area->show();
    // After setWidget(), when the controls share one window again, as setTabOrder() requires.
    for (qsizetype i = 1; i < order.size(); ++i) QWidget::setTabOrder(order[i - 1], order[i]);
    // The focus moved into a part scrolled away is brought into sight.
    QObject::connect(qApp, &QApplication::focusChanged, area, [area](QWidget*, QWidget* now) {
        // `now` is null when the focus leaves the application, and it may also be a widget outside
        // this area.
        if (now && area->widget()->isAncestorOf(now)) area->ensureWidgetVisible(now);
    });
    return area;
}

}  // namespace kelvora::ui
