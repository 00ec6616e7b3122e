#pragma once

#include <vector>

#include <QString>

class QChartView;

#include "ui/comparison/comparison_records.h"

// What the charts of "Сравнение методов" show, said in words, for a screen reader: the chart's
// description on the accessibility bus.

// The study's chart: the error against the step on logarithmic axes, and the slope of each
// method's line, which is the method's observed order ("Эйлер: наклон 1,00"); where the slope
// differs from one pair of steps to the next, its least and greatest. Points of 0 or less are not
// on the chart and count for nothing.
QString ConvergenceDescription(const std::vector<PlotSeries>& methods, const QString& errorTitle);

// The extent of one curve: its least and greatest T and value over its finite points.
struct CurveExtent {
  QString name;
  bool empty = true;
  double xMin = 0, xMax = 0, yMin = 0, yMax = 0;
};
CurveExtent ExtentOf(const PlotSeries& series);

// The curves' chart: the quantity, then each curve with its range of T and of the quantity, and
// whether it is hidden; shown holds one flag a curve.
QString CurvesDescription(const QString& yTitle, const std::vector<CurveExtent>& curves,
                          const std::vector<bool>& shown);

// Makes the view a chart that a screen reader finds as a chart, by its name, as one thing: the
// view Qt draws it in is not a second stop of its own.
void NameChart(QChartView* view, const QString& name);
