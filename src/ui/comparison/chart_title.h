#pragma once

#include <QStringList>

class QChart;

// Gives the chart a title of plain lines (the problem and its values), each broken after a comma
// where it is wider than the room the chart has for its title, and broken again whenever that
// room changes (a resize, a legend that takes more or less of it, a picture laid out for a page).
// The chart would cut a line too long short.
void SetChartTitle(QChart& chart, const QStringList& lines);
