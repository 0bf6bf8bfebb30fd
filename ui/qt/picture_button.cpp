// SPDX-License-Identifier: MIT
#include "ui/qt/picture_button.h"

#include <QCoreApplication>
#include <QHash>
#include <QPainter>

#include "ui/qt/click.h"

namespace kelvora::ui {
namespace {

// Each picture is parsed once for the whole run, however many buttons show it (the banner
// stands in five rows); the renderers belong to the application.
QSvgRenderer* renderer(const QString& resource) {
    static QHash<QString, QSvgRenderer*> parsed;
    QSvgRenderer*& entry = parsed[resource];
    if (entry == nullptr) {
        entry = new QSvgRenderer(resource, QCoreApplication::instance());
        entry->setAspectRatioMode(Qt::KeepAspectRatio);
        QObject::connect(entry, &QObject::destroyed, QCoreApplication::instance(),
                         [resource] { parsed.remove(resource); });
    }
    return entry;
}

}  // namespace

PictureButton::PictureButton(QWidget* parent, const QString& objectName, const QString& svgResource)
    : QWidget(parent), m_renderer(renderer(svgResource)) {
    setObjectName(objectName);
}

void PictureButton::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    m_renderer->render(&painter, rect());
}

void PictureButton::mouseReleaseEvent(QMouseEvent* event) {
    if (isClick(*this, *event)) emit clicked();
}

}  // namespace kelvora::ui
