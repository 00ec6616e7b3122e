/*
 * Draws curves on one QChart and keeps each curve's full points apart from the reduced ones its
 * series shows. Show() rebuilds axes, series and bounds, and ResetZoom() fits the axes to those
 * bounds. A change of the x range leads to Reduce(), which refills each series from the full
 * points for the visible stretch, so zooming in brings detail back.
 */
#include "curves_chart.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <QChart>
#include <QLegendMarker>
#include <QLineSeries>
#include <QLogValueAxis>
#include <QValueAxis>

#include "column_reduction.h"
#include "series_style.h"

namespace {

// Where the legend shows a hidden curve's entry, greyed.
constexpr int kHiddenAlpha = 70;

}  // namespace

CurvesChart::CurvesChart(QObject* parent) : QObject(parent), chart_(new QChart) {
  chart_->setLocalizeNumbers(true);
  chart_->legend()->setAlignment(Qt::AlignBottom);
}

CurvesChart::~CurvesChart() = default;

void CurvesChart::Add(const PlotSeries& from, const QPen& pen) {
  Curve curve;
  curve.points = from.points;
  // Found once here, since the points stay unchanged, and handed to every later reduction.
  curve.ascending = AscendingInX(curve.points);
  curve.series = new QLineSeries;
  curve.series->setName(from.name);
  curve.series->setPen(pen);
  chart_->addSeries(curve.series);
  curve.series->attachAxis(x_);
  curve.series->attachAxis(y_);
  for (const QPointF& p : curve.points) {
    // A NaN or infinite point is kept in the curve but must not stretch the bounds.
    if (!std::isfinite(p.x()) || !std::isfinite(p.y())) continue;
    whole_.xMin = std::min(whole_.xMin, p.x());
    whole_.xMax = std::max(whole_.xMax, p.x());
    whole_.yMin = std::min(whole_.yMin, p.y());
    whole_.yMax = std::max(whole_.yMax, p.y());
  }
  curves_.push_back(std::move(curve));
}

void CurvesChart::Show(CurvePlot plot) {
  plot_ = std::move(plot);
  // This deletes the series, so the pointers in curves_ dangle until the clear below.
  chart_->removeAllSeries();
  curves_.clear();
  // removeAxis() hands the axis back to the caller, hence the delete; its rangeChanged connection
  // goes with it.
  for (QAbstractAxis* axis : chart_->axes()) {
    chart_->removeAxis(axis);
    delete axis;
  }
  x_ = new QValueAxis;
  x_->setTitleText(QStringLiteral("T, с"));
  if (plot_.logY) {
    auto* log = new QLogValueAxis;
    log->setBase(10);
    log->setLabelFormat(QStringLiteral("%g"));
    log->setMinorTickCount(8);
    y_ = log;
  } else {
    y_ = new QValueAxis;
  }
  y_->setTitleText(plot_.yTitle);
  // The axes must be on the chart before Add() attaches series to them.
  chart_->addAxis(x_, Qt::AlignBottom);
  chart_->addAxis(y_, Qt::AlignLeft);

  const double inf = std::numeric_limits<double>::infinity();
  whole_ = {inf, -inf, inf, -inf};
  for (std::size_t i = 0; i < plot_.series.size(); ++i) {
    Add(plot_.series[i], SeriesPen(static_cast<int>(i)));
  }
  for (const PlotSeries& exact : plot_.exact) {
    QPen pen(Qt::black, 1.5);
    pen.setStyle(Qt::DashLine);
    Add(exact, pen);
  }
  // With no finite point the bounds are still inverted infinities, and 0 to 1 stands in.
  if (!(whole_.xMax >= whole_.xMin)) whole_ = {0, 1, 0, 1};
  if (whole_.xMax == whole_.xMin) {
    whole_.xMin -= 0.5;
    whole_.xMax += 0.5;
  }
  // A flat curve needs some height: y = 20 gets 18 to 22, y = 0 gets -1 to 1.
  if (whole_.yMax == whole_.yMin) {
    const double pad = whole_.yMin == 0 ? 1 : std::fabs(whole_.yMin) * 0.1;
    whole_.yMin -= pad;
    whole_.yMax += pad;
  }
  // Adding series makes new legend markers, so they are connected anew on each Show().
  ConnectLegend();
  connect(x_, &QValueAxis::rangeChanged, this, [this] { Reduce(scale_); });
  ResetZoom();
}

void CurvesChart::ConnectLegend() {
  for (QLegendMarker* marker : chart_->legend()->markers()) {
    connect(marker, &QLegendMarker::clicked, this, [marker] {
      QAbstractSeries* series = marker->series();
      series->setVisible(!series->isVisible());
      marker->setVisible(true);  // the entry stays, greyed, to show it again
      const int alpha = series->isVisible() ? 255 : kHiddenAlpha;
      QBrush label = marker->labelBrush();
      QColor colour = label.color();
      colour.setAlpha(alpha);
      label.setColor(colour);
      marker->setLabelBrush(label);
      QPen pen = marker->pen();
      QColor penColour = pen.color();
      penColour.setAlpha(alpha);
      pen.setColor(penColour);
      marker->setPen(pen);
    });
  }
}

void CurvesChart::ResetZoom() {
  if (!x_ || !y_) return;
  double bottom = whole_.yMin, top = whole_.yMax;
  if (plot_.logY) {
    // A logarithmic axis takes positive values only; 0.01 to 10 is then shown as 0.005 to 20.
    bottom = std::max(bottom, std::numeric_limits<double>::min());
    y_->setRange(bottom / 2, top * 2);
  } else {
    const double pad = 0.05 * (top - bottom);
    y_->setRange(bottom - pad, top + pad);
  }
  x_->setRange(whole_.xMin, whole_.xMax);
  // An unchanged x range emits no rangeChanged, so new series would stay empty without this call.
  Reduce(scale_);
}

void CurvesChart::Reduce(int scale) {
  scale_ = scale;
  if (!x_) return;
  // At least one column even before layout gives a width; 600 px at scale 2 make 1200.
  const int columns = std::max(1, static_cast<int>(chart_->plotArea().width())) * scale;
  for (const Curve& curve : curves_) {
    curve.series->replace(
        ReduceToColumns(curve.points, x_->min(), x_->max(), columns, curve.ascending));
  }
}

std::vector<QList<QPointF>> CurvesChart::ShownPoints() const {
  std::vector<QList<QPointF>> shown;
  for (const Curve& curve : curves_) shown.push_back(curve.series->points());
  return shown;
}

std::vector<QLineSeries*> CurvesChart::Series() const {
  std::vector<QLineSeries*> series;
  for (const Curve& curve : curves_) series.push_back(curve.series);
  return series;
}
