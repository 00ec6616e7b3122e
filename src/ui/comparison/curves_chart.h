#pragma once

#include <functional>
#include <vector>

#include <QList>
#include <QObject>
#include <QPointF>

#include "ui/comparison/chart_descriptions.h"
#include "ui/comparison/comparison_records.h"

class QAbstractAxis;
class QChart;
class QLineSeries;
class QValueAxis;

// The chart of several runs' curves over T. It keeps every point of every curve and shows each
// reduced to the lowest and highest point of each pixel column of the range in view, so that a
// curve of 2²⁰ samples draws as fast as one of a few thousand; zooming reduces again. Its legend
// shows each curve's colour and dashes; a click on an entry hides or shows the curve.
class CurvesChart : public QObject {
  Q_OBJECT

 public:
  explicit CurvesChart(QObject* parent = nullptr);
  ~CurvesChart() override;

  QChart* Chart() const { return chart_; }

  // Shows the plot's curves over their whole range. Memory that cannot be had for them leaves the
  // chart empty and throws std::bad_alloc.
  void Show(CurvePlot plot);
  // Reduces every curve again for the range in view, at scale times the plot area's width in
  // pixel columns (an export at four times the size reduces at four times the columns). Memory
  // that cannot be had leaves the curves as they were shown and throws std::bad_alloc.
  void Reduce(int scale = 1);
  // Hides or shows the curve at index (in the order of Series()); its legend entry stays, greyed
  // while it is hidden. The window's list of curves comes here, the legend's click to the series
  // itself; ShownChanged follows either.
  void SetCurveShown(int index, bool shown);
  bool CurveShown(int index) const;
  // Each curve's extent, in the order of Series(), as of the last Show.
  const std::vector<CurveExtent>& Extents() const { return extents_; }
  // The chart in words: the quantity, each curve's range, which are hidden.
  QString Description() const;
  // Back to the whole range; the curves are reduced for it before the next paint.
  void ResetZoom();
  // The range in view is about to change (a zoom): the curves are emptied, so that no change of a
  // range lays out points about to be replaced, and reduced anew before the next paint.
  void RangeChanging();

  const CurvePlot& Plot() const { return plot_; }
  // The points each curve shows now, in the order of the plot's series and then its exact ones.
  std::vector<QList<QPointF>> ShownPoints() const;
  std::vector<QLineSeries*> Series() const;

  // Called when a reduction the chart makes of its own accord (after a zoom) finds no memory.
  std::function<void()> memoryRanOut;

 signals:
  // A curve was hidden or shown.
  void ShownChanged();

 private:
  struct Curve {
    std::vector<QPointF> points;
    bool ascending = true;
    // The curve reduced once over its whole range to many more columns than a chart has: a view
    // wide enough is reduced from it, a few columns of it to a pixel column, rather than from
    // every point. Empty for a curve short enough to be reduced whole each time.
    std::vector<QPointF> overview;
    QLineSeries* series = nullptr;
  };
  void ShowWhole(CurvePlot plot);
  // No curve and no axis.
  void Clear();
  void Add(const PlotSeries& from, const QPen& pen);
  void MakeOverviews();

  QChart* chart_;
  CurvePlot plot_;
  std::vector<Curve> curves_;
  std::vector<CurveExtent> extents_;
  QValueAxis* x_ = nullptr;
  QAbstractAxis* y_ = nullptr;
  // The whole range of the curves.
  struct Range {
    double xMin, xMax, yMin, yMax;
  };
  Range whole_{};
  int scale_ = 1;
  bool reductionDue_ = false;  // the range changed since the last reduction
};
