// SPDX-License-Identifier: MIT
#pragma once

#include <QChartView>
#include <functional>
#include <optional>

#include "engineer/conversion/engineer_view.h"

class QGraphicsTextItem;
class QLineSeries;
class QScatterSeries;
class QValueAxis;

namespace kelvora::engineer {

// The curve on Qt Charts: E(t) or R(t) as the window computes it, the current point marked
// with its values, and the values under the pointer while it moves over the plot. It draws
// what it is given and computes nothing.
class CurveChart : public QChartView {
public:
    using PointAt = std::function<std::optional<CurvePoint>(double t)>;

    CurveChart(QWidget* parent, const QString& objectName);
    void setPointAt(PointAt pointAt) { m_pointAt = std::move(pointAt); }

    void draw(const Curve& curve);
    void mark(const std::optional<CurvePoint>& point);

protected:
    void mouseMoveEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    void showHover(const std::optional<CurvePoint>& point);
    // A point on `marker` with its values beside it; nothing shown for none.
    void showPoint(QScatterSeries* marker, QGraphicsTextItem* values,
                   const std::optional<CurvePoint>& point);
    void placeValues();  // the texts beside their points, inside the plot
    void place(QGraphicsTextItem* values, QPointF point);

    QLineSeries* m_curve;
    QScatterSeries* m_point;
    QScatterSeries* m_hover;
    QValueAxis* m_temperatureAxis;
    QValueAxis* m_signalAxis;
    QGraphicsTextItem* m_pointValues;
    QGraphicsTextItem* m_hoverValues;
    PointAt m_pointAt;
};

}  // namespace kelvora::engineer
