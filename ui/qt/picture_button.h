// SPDX-License-Identifier: MIT
#pragma once

#include <QSvgRenderer>
#include <QWidget>

namespace kelvora::ui {

// A picture drawn from an SVG resource at the widget's size, sharp at any scale, that reports
// a left click.
class PictureButton : public QWidget {
    Q_OBJECT
public:
    PictureButton(QWidget* parent, const QString& objectName, const QString& svgResource);

signals:
    void clicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QSvgRenderer* m_renderer;  // shared by every button showing the same picture
};

}  // namespace kelvora::ui
