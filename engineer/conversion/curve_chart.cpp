// SPDX-License-Identifier: MIT
#include "engineer/conversion/curve_chart.h"

#include <QGraphicsTextItem>
#include <QLineSeries>
#include <QMouseEvent>
#include <QScatterSeries>
#include <QValueAxis>
#include <algorithm>
#include <cmath>

#include "ui/qt/fonts.h"
#include "ui/qt/palette.h"

namespace kelvora::engineer {
namespace {

constexpr QColor kCurveColour(0, 0, 255);   // as the signal fields' text
constexpr QColor kPointColour(192, 64, 0);  // as the temperature fields' text
constexpr QColor kHoverColour(96, 96, 96);
constexpr QColor kPlotBackground(255, 255, 255);
constexpr ui::FontSpec kAxisFont{ui::Face::Heiti, 9};
constexpr ui::FontSpec kValuesFont{ui::Face::Heiti, 9, true};
constexpr qreal kPointSize = 9;  // px
constexpr qreal kHoverSize = 7;
constexpr qreal kValuesGap = 4;  // px between a point and its values

// 1, 2 or 5 times a power of ten, near a fifth of `span`: ticks on round temperatures.
qreal tickInterval(qreal span) {
    // A span of 1000 gives raw 200, power 100 and mantissa 2, so ticks every 200; a span of 1650
    // gives raw 330, mantissa 3.3 and ticks every 500. The span has to be above 0, as the
    // logarithm has no finite value otherwise.
    const qreal raw = span / 5;
    const qreal power = std::pow(10.0, std::floor(std::log10(raw)));
    const qreal mantissa = raw / power;
    // The mantissa runs from 1 to just below 10. From 7 up the next power is nearer: a span of 400
    // gives raw 80, mantissa 8, and ticks every 100.
    return power * (mantissa < 1.5 ? 1 : mantissa < 3 ? 2 : mantissa < 7 ? 5 : 10);
}

QValueAxis* createAxis(QChart* chart, Qt::Alignment side) {
    auto* axis = new QValueAxis(chart);
    axis->setLabelsFont(ui::font(kAxisFont));
    axis->setTitleFont(ui::font(kAxisFont));
    axis->setLabelFormat(QStringLiteral("%g"));
    chart->addAxis(axis, side);
    return axis;
}

QScatterSeries* createMarker(QChart* chart, const QString& name, const QColor& colour, qreal size) {
    auto* marker = new QScatterSeries(chart);
    marker->setObjectName(name);
    marker->setColor(colour);
    marker->setBorderColor(colour);
    marker->setMarkerSize(size);
    chart->addSeries(marker);
    return marker;
}

QGraphicsTextItem* createValues(QChart* chart, const QString& name, const QColor& colour) {
    // A child item of the chart, so its position is in the chart's coordinates, the ones `place`
    // gets from mapToPosition.
    auto* values = new QGraphicsTextItem(chart);
    values->setObjectName(name);
    values->setFont(ui::font(kValuesFont));
    values->setDefaultTextColor(colour);
    values->setZValue(1);  // over the series
    values->hide();
    return values;
}

// Given to the view as it is made: a view made without a chart makes one of its own, which it
// lets go of, undeleted, when given another.
QChart* createChart() {
    QChart* c = new QChart;
    c->legend()->hide();
    c->setBackgroundBrush(ui::kWindowBackground);
    c->setBackgroundRoundness(0);
    c->setMargins(QMargins(2, 2, 2, 2));
    c->setPlotAreaBackgroundBrush(kPlotBackground);
    c->setPlotAreaBackgroundVisible(true);
    return c;
}

}  // namespace

// The view owns the chart, the chart its series, axes and texts.
CurveChart::CurveChart(QWidget* parent, const QString& objectName)
    : QChartView(createChart(), parent) {
    setObjectName(objectName);
    setRenderHint(QPainter::Antialiasing);
    // A click on the chart leaves the keyboard with the field being typed in.
    setFocusPolicy(Qt::NoFocus);
    // Without tracking, moves arrive only while a button is held. It is set on the viewport, which
    // is the widget that receives a graphics view's mouse events.
    viewport()->setMouseTracking(true);
    setBackgroundBrush(ui::kWindowBackground);

    QChart* c = chart();

    m_temperatureAxis = createAxis(c, Qt::AlignBottom);
    m_signalAxis = createAxis(c, Qt::AlignLeft);
    m_curve = new QLineSeries(c);
    m_curve->setObjectName(QStringLiteral("CurveLine"));
    m_curve->setPen(QPen(kCurveColour, 1.5));
    c->addSeries(m_curve);
    m_hover = createMarker(c, QStringLiteral("HoverPoint"), kHoverColour, kHoverSize);
    m_point = createMarker(c, QStringLiteral("CurrentPoint"), kPointColour, kPointSize);
    // attachAxis needs both the series and the axis in the chart already, so this comes after they
    // are all added. Sharing both axes is what puts the two markers on the curve's scale.
    for (QAbstractSeries* series : c->series()) {
        series->attachAxis(m_temperatureAxis);
        series->attachAxis(m_signalAxis);
    }
    m_pointValues = createValues(c, QStringLiteral("PointValues"), kPointColour);
    m_hoverValues = createValues(c, QStringLiteral("HoverValues"), kHoverColour);
    // The texts sit at pixel positions while the markers follow the axes, so a resize or wider
    // axis labels would leave the texts behind.
    connect(c, &QChart::plotAreaChanged, this, [this] { placeValues(); });
}

void CurveChart::draw(const Curve& curve) {
    // `t` and `signal` are read pairwise and must be equally long.
    QList<QPointF> points;
    points.reserve(qsizetype(curve.t.size()));
    for (std::size_t i = 0; i < curve.t.size(); ++i) points.append({curve.t[i], curve.signal[i]});
    // Replaces the points in one step, so the chart updates once instead of once for each point.
    m_curve->replace(points);
    m_temperatureAxis->setTitleText(QString::fromStdString(curve.temperatureAxis));
    m_signalAxis->setTitleText(QString::fromStdString(curve.signalAxis));
    const Limits ends = curve.temperatures;
    m_temperatureAxis->setRange(ends.low, ends.high);
    // Ticks are multiples of the interval counted from 0, not fractions of the range: from -270 to
    // 1372 the interval is 500 and the ticks fall on 0, 500 and 1000.
    m_temperatureAxis->setTickType(QValueAxis::TicksDynamic);
    m_temperatureAxis->setTickAnchor(0);
    m_temperatureAxis->setTickInterval(tickInterval(ends.high - ends.low));
    // Without a curve the signal axis has nothing to tell: an earlier curve's values would pass
    // for this set's, so it is emptied too.
    m_signalAxis->setLabelsVisible(!points.isEmpty());
    if (points.isEmpty()) {
        m_signalAxis->setRange(0, 1);
    } else {
        // Dereferencing the two iterators needs at least one value, hence the branch.
        // applyNiceNumbers then widens the range to round limits.
        const auto [low, high] = std::minmax_element(curve.signal.begin(), curve.signal.end());
        m_signalAxis->setRange(*low, *high);
        m_signalAxis->applyNiceNumbers();
    }
    // The hovered point belonged to the curve before. The current point stays until `mark` is
    // called.
    showHover(std::nullopt);
}

void CurveChart::mark(const std::optional<CurvePoint>& point) {
    showPoint(m_point, m_pointValues, point);
}

void CurveChart::mouseMoveEvent(QMouseEvent* event) {
    QChartView::mouseMoveEvent(event);
    // From viewport pixels through the scene to the chart's coordinates, in which plotArea and
    // mapToValue work.
    const QPointF at = chart()->mapFromScene(mapToScene(event->position().toPoint()));
    if (!m_pointAt || !chart()->plotArea().contains(at)) return showHover(std::nullopt);
    // Only the pointer's temperature counts: the marker rides on the curve above or below the
    // pointer, and disappears where the callback has no point.
    showHover(m_pointAt(chart()->mapToValue(at, m_curve).x()));
}

void CurveChart::leaveEvent(QEvent* event) {
    QChartView::leaveEvent(event);
    showHover(std::nullopt);
}

void CurveChart::showHover(const std::optional<CurvePoint>& point) {
    showPoint(m_hover, m_hoverValues, point);
}

void CurveChart::showPoint(QScatterSeries* marker, QGraphicsTextItem* values,
                           const std::optional<CurvePoint>& point) {
    // Cleared first, so a marker holds one point at most, the one `placeValues` reads at index 0.
    marker->clear();
    values->setVisible(point.has_value());
    if (!point) return;
    marker->append(point->t, point->signal);
    values->setPlainText(QString::fromStdString(point->text));
    // Placed after the text is set, as the position depends on the text's size.
    place(values, {point->t, point->signal});
}

void CurveChart::placeValues() {
    if (m_point->count() > 0) place(m_pointValues, m_point->at(0));
    if (m_hover->count() > 0) place(m_hoverValues, m_hover->at(0));
}

// Above and right of the point, turned to the other side where the plot ends.
void CurveChart::place(QGraphicsTextItem* values, QPointF point) {
    const QPointF at = chart()->mapToPosition(point, m_curve);
    const QRectF plot = chart()->plotArea();
    const QSizeF size = values->boundingRect().size();
    // With the point at 380, the plot ending at 400 and a text 50 wide, x would be 384 and the
    // text end at 434; so it goes to the left, at 326.
    qreal x = at.x() + kValuesGap;
    qreal y = at.y() - kValuesGap - size.height();
    if (x + size.width() > plot.right()) x = at.x() - kValuesGap - size.width();
    if (y < plot.top()) y = at.y() + kValuesGap;
    // std::clamp needs its lower bound not above its upper one. In a plot narrower than the text
    // the inner max makes both the left edge, and the text starts there.
    x = std::clamp(x, plot.left(), std::max(plot.left(), plot.right() - size.width()));
    y = std::clamp(y, plot.top(), std::max(plot.top(), plot.bottom() - size.height()));
    values->setPos(x, y);
}

}  // namespace kelvora::engineer
