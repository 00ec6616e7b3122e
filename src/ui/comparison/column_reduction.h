#pragma once

#include <vector>

#include <QList>
#include <QPointF>

// The points of a curve that a chart of `columns` pixel columns across [xMin, xMax] needs: in
// each column its lowest and its highest point, in the order they come, and one point on either
// side of the range so the line runs to the edges. The curve looks the same and keeps at most
// 2·columns + 2 points however many it has. Where the points ascend in x (ascending, as
// AscendingInX finds) only those in the range are looked at; otherwise the curve is reduced as it
// comes, a column at a time.
QList<QPointF> ReduceToColumns(const std::vector<QPointF>& points, double xMin, double xMax,
                               int columns, bool ascending);

bool AscendingInX(const std::vector<QPointF>& points);
