#pragma once

#include <functional>
#include <vector>

#include <QList>
#include <QPointF>
#include <QString>
#include <QStringList>

// What the window "Сравнение методов" shows, as plain records: it knows nothing of the runs
// behind them.

// A cell of the study's table: its text, the tooltip that explains it, and whether it stands out
// (a run that failed or diverges).
struct TableCell {
  QString text;
  QString tooltip;
  bool alert = false;
};

struct ComparisonTable {
  QStringList header;
  QStringList headerTooltips;
  std::vector<std::vector<TableCell>> rows;
  // The header line and the rows given (all where none is) as tab-separated text, for the
  // clipboard; nothing before the table has rows.
  std::function<QString(const QList<int>& rows)> text;
};

// A curve of a chart: its name in the legend and its points, x ascending.
struct PlotSeries {
  QString name;
  std::vector<QPointF> points;
};

// The tab "Сходимость": the table, and for the chart one series per method of (h, max error),
// of S and of V.
struct ConvergenceView {
  ComparisonTable table;
  std::vector<PlotSeries> errorsS;
  std::vector<PlotSeries> errorsV;
  QString note;     // under the controls: the interval compared, anything to know about it
  QString problem;  // the problem studied and its values: the chart's title
};

// One quantity of several runs against T.
struct CurvePlot {
  QString yTitle;                  // the quantity with its unit
  bool logY = false;               // drawn on a logarithmic axis
  std::vector<PlotSeries> series;  // one per run
  std::vector<PlotSeries> exact;   // the closed form's values, drawn black and dashed
};

// The tab "Кривые": a set of runs and, on request, one of the quantities they can show.
struct CurveSource {
  QString title;  // which runs these are
  // The problem the runs solve and its values: the chart's title. Runs of different problems
  // have a line each, with the numbers of its runs, and the note says so.
  QStringList problems;
  QString note;
  QStringList quantities;  // the chooser's entries
  std::function<CurvePlot(int quantity)> plot;
};
