#include "curves_chart.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>
#include <new>

#include <QChart>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QLineSeries>
#include <QLogValueAxis>
#include <QValueAxis>
#include <QtConcurrent>

#include "common/number_forms.h"
#include "ui/comparison/column_reduction.h"
#include "ui/comparison/series_legend.h"
#include "ui/comparison/series_style.h"

namespace {

// The columns of a curve's overview, and how many of them a pixel column must hold at least for
// the view to be reduced from it: its extremes then lie in the right pixel column but at the
// columns' edges, a fraction of a pixel off.
constexpr int kOverviewColumns = 1 << 15;
constexpr int kOverviewPerColumn = 8;

// One pixel: such a line, dashed or not, is drawn along the pixels at once, where a wider one is
// first cut into dashes as shapes (sixty times slower for 16 dense curves).
constexpr qreal kCurveWidth = 1;

// The ticks of a linear axis before they are made round: Qt's own count.
constexpr int kLinearTicks = 5;

}  // namespace

CurvesChart::CurvesChart(QObject* parent) : QObject(parent), chart_(new QChart) {
  chart_->setLocalizeNumbers(true);
  chart_->setLocale(ShownNumberLocale());
}

CurvesChart::~CurvesChart() = default;

void CurvesChart::Add(const PlotSeries& from, const QPen& pen) {
  Curve curve;
  curve.points = from.points;
  curve.ascending = AscendingInX(curve.points);
  curve.series = new QLineSeries;
  curve.series->setName(from.name);
  curve.series->setPen(pen);
  chart_->addSeries(curve.series);
  curve.series->attachAxis(x_);
  curve.series->attachAxis(y_);
  // Hidden or shown by a click in the legend or from the window's list of curves.
  connect(curve.series, &QLineSeries::visibleChanged, this, &CurvesChart::ShownChanged);
  const CurveExtent extent = ExtentOf(from);
  if (!extent.empty) {
    whole_.xMin = std::min(whole_.xMin, extent.xMin);
    whole_.xMax = std::max(whole_.xMax, extent.xMax);
    whole_.yMin = std::min(whole_.yMin, extent.yMin);
    whole_.yMax = std::max(whole_.yMax, extent.yMax);
  }
  curves_.push_back(std::move(curve));
  extents_.push_back(extent);
}

void CurvesChart::MakeOverviews() {
  for (Curve& curve : curves_) {
    curve.overview.clear();
    if (!curve.ascending || curve.points.size() <= 4 * static_cast<std::size_t>(kOverviewColumns)) {
      continue;
    }
    const QList<QPointF> overview =
        ReduceToColumns(curve.points, whole_.xMin, whole_.xMax, kOverviewColumns, curve.ascending);
    curve.overview.assign(overview.begin(), overview.end());
  }
}

void CurvesChart::Show(CurvePlot plot) {
  try {
    ShowWhole(std::move(plot));
  } catch (const std::bad_alloc&) {
    Clear();
    throw;
  }
}

void CurvesChart::Clear() {
  chart_->removeAllSeries();
  SeriesLegend::Of(*chart_).Refresh();  // its entries named the series just gone
  curves_.clear();
  extents_.clear();
  for (QAbstractAxis* axis : chart_->axes()) {
    chart_->removeAxis(axis);
    delete axis;
  }
  x_ = nullptr;
  y_ = nullptr;
  plot_ = {};
  reductionDue_ = false;
}

void CurvesChart::ShowWhole(CurvePlot plot) {
  Clear();
  plot_ = std::move(plot);
  // A precision in the format is what lets the chart write the numbers in the user's locale.
  x_ = new QValueAxis;
  x_->setTitleText(QCoreApplication::translate("Comparison", "T, с"));
  x_->setLabelFormat(QStringLiteral("%.4g"));
  if (plot_.logY) {
    auto* log = new QLogValueAxis;
    log->setBase(10);
    log->setLabelFormat(QStringLiteral("%.3g"));
    y_ = log;
  } else {
    auto* linear = new QValueAxis;
    linear->setLabelFormat(QStringLiteral("%.6g"));
    y_ = linear;
  }
  y_->setTitleText(plot_.yTitle);
  chart_->addAxis(x_, Qt::AlignBottom);
  chart_->addAxis(y_, Qt::AlignLeft);

  const double inf = std::numeric_limits<double>::infinity();
  whole_ = {inf, -inf, inf, -inf};
  for (std::size_t i = 0; i < plot_.series.size(); ++i) {
    Add(plot_.series[i], CurvePen(static_cast<int>(i), kCurveWidth));
  }
  for (const PlotSeries& exact : plot_.exact) Add(exact, ExactPen(kCurveWidth));
  if (!(whole_.xMax >= whole_.xMin)) whole_ = {0, 1, 0, 1};
  if (whole_.xMax == whole_.xMin) {
    whole_.xMin -= 0.5;
    whole_.xMax += 0.5;
  }
  if (whole_.yMax == whole_.yMin) {
    const double pad = whole_.yMin == 0 ? 1 : std::fabs(whole_.yMin) * 0.1;
    whole_.yMin -= pad;
    whole_.yMax += pad;
  }
  MakeOverviews();
  SeriesLegend::Of(*chart_).Refresh();
  // A zoom changes the ranges more than once; one reduction follows, before the next paint.
  // Every change of a range lays the points shown out again; they are reduced anew anyway, so
  // none are shown meanwhile.
  connect(x_, &QValueAxis::rangeChanged, this, [this] { RangeChanging(); });
  ResetZoom();
}

void CurvesChart::SetCurveShown(int index, bool shown) {
  if (index < 0 || index >= static_cast<int>(curves_.size())) return;
  // The legend greys the entry of a hidden curve; ShownChanged follows from the series.
  curves_[static_cast<std::size_t>(index)].series->setVisible(shown);
}

bool CurvesChart::CurveShown(int index) const {
  if (index < 0 || index >= static_cast<int>(curves_.size())) return false;
  return curves_[static_cast<std::size_t>(index)].series->isVisible();
}

QString CurvesChart::Description() const {
  std::vector<bool> shown;
  for (const Curve& curve : curves_) shown.push_back(curve.series->isVisible());
  return CurvesDescription(plot_.yTitle, extents_, shown);
}

void CurvesChart::RangeChanging() {
  if (reductionDue_) return;
  reductionDue_ = true;
  for (const Curve& curve : curves_) curve.series->clear();
  QMetaObject::invokeMethod(
      this,
      [this] {
        if (!reductionDue_) return;
        try {
          Reduce(scale_);
        } catch (const std::bad_alloc&) {
          if (memoryRanOut) memoryRanOut();
        }
      },
      Qt::QueuedConnection);
}

void CurvesChart::ResetZoom() {
  if (!x_ || !y_) return;
  RangeChanging();
  // The runs start a step after T = 0: the axis starts at 0.
  const bool fromZero = whole_.xMin >= 0 && whole_.xMin <= 0.05 * (whole_.xMax - whole_.xMin);
  x_->setRange(fromZero ? 0 : whole_.xMin, whole_.xMax);
  double bottom = whole_.yMin, top = whole_.yMax;
  if (plot_.logY) {
    bottom = std::max(bottom, std::numeric_limits<double>::min());
    y_->setRange(bottom / 2, top * 2);
  } else {
    // Round ticks: the range widened to the next round numbers. Those change the count of ticks,
    // which is set back first, so that the whole range comes back as it was first shown.
    auto* linear = static_cast<QValueAxis*>(y_);
    linear->setTickCount(kLinearTicks);
    linear->setRange(bottom, top);
    linear->applyNiceNumbers();
  }
}

void CurvesChart::Reduce(int scale) {
  scale_ = scale;
  reductionDue_ = false;
  if (!x_) return;
  const int columns = std::max(1, static_cast<int>(chart_->plotArea().width())) * scale;
  const double xMin = x_->min(), xMax = x_->max();
  // Each curve on a thread of its own (the points are only read), from its overview where the
  // view is wide; the series are filled on this thread.
  struct Job {
    const Curve* curve;
    QList<QPointF> reduced;
  };
  const bool fromOverview = (xMax - xMin) / (whole_.xMax - whole_.xMin) * kOverviewColumns >=
                            kOverviewPerColumn * columns;
  std::vector<Job> jobs;
  for (const Curve& curve : curves_) jobs.push_back({&curve, {}});
  try {
    QtConcurrent::blockingMap(jobs, [=](Job& job) {
      const Curve& curve = *job.curve;
      const bool overview = fromOverview && !curve.overview.empty();
      job.reduced = ReduceToColumns(overview ? curve.overview : curve.points, xMin, xMax, columns,
                                    curve.ascending);
    });
  } catch (const QUnhandledException& failed) {
    // A job's own exception (memory that could not be had), as QtConcurrent hands it on.
    if (failed.exception()) std::rethrow_exception(failed.exception());
    throw;
  }
  for (Job& job : jobs) job.curve->series->replace(job.reduced);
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
