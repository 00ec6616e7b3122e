#pragma once

#include <vector>

#include <QString>

#include "ui/comparison/comparison_records.h"

class QChart;

// Fills the chart with the error against the step on logarithmic axes: one line per method in a
// colour and with a marker of its own, and thin dashed lines of slope 1, 2 and 4 through each
// method's first point, named at their ends on the chart (the legend names them once). Points of
// 0 or less have no place on the axes and are left out.
void FillConvergenceChart(QChart& chart, const std::vector<PlotSeries>& methods,
                          const QString& errorTitle);

// The slopes drawn beside each method's line.
inline constexpr int kReferenceSlopes[] = {1, 2, 4};
