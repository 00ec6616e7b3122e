#pragma once

#include <QColor>
#include <QPen>
#include <QPointF>

class QAbstractSeries;
class QPainter;
class QXYSeries;

// The pen of the chart's curve at index: a colour and a dash pattern of its own, so that curves
// stay apart in grey print too (eight colours against five patterns: forty curves before one
// comes again).
QPen SeriesPen(int index, qreal width = 2);

// The pen of a curve among many of one chart: SeriesPen's forty styles, then the same forty a
// pixel wider, and so on, so that no two curves of a chart are drawn alike.
QPen CurvePen(int index, qreal width);

// The pen of a closed form's curve: black, in long dashes that no curve of a run has.
QPen ExactPen(qreal width);

// The thin grey pen of a reference slope (1, 2 or 4), its dash pattern telling which.
QPen SlopePen(int slope);

// The mark a chart sets at each point of a series, and its legend entry shows.
enum class SeriesMarker { None, Circle, Square, Triangle, Diamond };

// The marker of the series at index among those that have one: each its own shape.
SeriesMarker MarkerOf(int index);

// Paints the marker with its middle at `centre`, `size` pixels across, in the colour with a thin
// white rim, so that it stands out over its own line and others.
void PaintMarker(QPainter& painter, SeriesMarker marker, QPointF centre, qreal size,
                 const QColor& colour);

// Draws the marker at every point of the series, `size` logical pixels across in its pen's
// colour, and notes it on the series for the legend.
void SetSeriesMarker(QXYSeries& series, SeriesMarker marker, qreal size);
SeriesMarker SeriesMarkerOf(const QAbstractSeries& series);

// A series the legend leaves out: one more of a kind it names once (the reference slopes of the
// second method and after).
void LeaveOutOfLegend(QAbstractSeries& series);
bool LeftOutOfLegend(const QAbstractSeries& series);
