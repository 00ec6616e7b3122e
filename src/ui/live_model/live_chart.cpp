/*
 * Draws one quantity of the picture's curves as line series over a shared pair of axes, with a
 * vertical line at the current time. A new picture, quantity or size goes through Draw, which
 * rebuilds the series, fits the axes and ends in PlaceCursor; SetCursor moves the line alone.
 * Mouse and keys do not move it themselves: they emit CursorMoved, and the line follows once the
 * receiver calls SetCursor. An empty series_ means that there is no curve to place the line
 * against.
 */
#include "live_chart.h"

#include <cmath>
#include <limits>

#include <QChart>
#include <QCoreApplication>
#include <QGraphicsLineItem>
#include <QKeyEvent>
#include <QLineSeries>
#include <QMouseEvent>
#include <QValueAxis>

#include "common/number_forms.h"
#include "method_look.h"
#include "ui/comparison/column_reduction.h"
#include "ui/comparison/series_legend.h"
#include "ui/comparison/series_style.h"
#include "ui/shared/accessible_role.h"

namespace {

// The arrows move the cursor by this share of the end time.
constexpr double kCursorKeyShare = 0.01;

double QuantityOf(const LiveSample& s, LiveQuantity quantity) {
  switch (quantity) {
    case LiveQuantity::S:
      return s.S;
    case LiveQuantity::V:
      return s.V;
    case LiveQuantity::Error:
      return s.error;
    case LiveQuantity::Energy:
      return s.energy;
  }
  return s.S;
}

QString AxisTitle(LiveQuantity quantity) {
  switch (quantity) {
    case LiveQuantity::S:
      return QCoreApplication::translate("LiveModel", "S, м");
    case LiveQuantity::V:
      return QCoreApplication::translate("LiveModel", "V, м/с");
    case LiveQuantity::Error:
      return QCoreApplication::translate("LiveModel", "S − S точн, м");
    case LiveQuantity::Energy:
      return QCoreApplication::translate("LiveModel", "E = m1·V²/2 + C·S²/2, Дж");
  }
  return QString();
}

}  // namespace

LiveChartView::LiveChartView(QWidget* parent)
    : QChartView(new QChart, parent), x_(new QValueAxis), y_(new QValueAxis) {
  setObjectName(QStringLiteral("LiveChart"));
  SetAccessibleRole(this, QAccessible::Chart);
  setAccessibleName(QCoreApplication::translate("LiveModel", "График"));
  setFocusPolicy(Qt::StrongFocus);
  // The view itself holds the focus, not its viewport, so the arrows reach keyPressEvent below.
  viewport()->setFocusPolicy(Qt::NoFocus);
  setRenderHint(QPainter::Antialiasing, false);
  QChart* c = chart();
  c->setLocalizeNumbers(true);
  c->setLocale(ShownNumberLocale());
  c->setAnimationOptions(QChart::NoAnimation);
  x_->setTitleText(QCoreApplication::translate("LiveModel", "T, с"));
  x_->setLabelFormat(QStringLiteral("%.4g"));
  y_->setLabelFormat(QStringLiteral("%.4g"));
  c->addAxis(x_, Qt::AlignBottom);
  c->addAxis(y_, Qt::AlignLeft);
  // A child of the chart: the chart owns it, and its ends are given in the chart's coordinates, as
  // PlaceCursor computes them.
  cursorLine_ = new QGraphicsLineItem(c);
  cursorLine_->setPen(QPen(QColor(60, 60, 60), 1));
  cursorLine_->setZValue(10);
  cursorLine_->hide();
  setToolTip(QCoreApplication::translate(
      "LiveModel", "Потяните мышью по графику (или ←, →, Home, End), чтобы передвинуть время"));
}

LiveChartView::~LiveChartView() = default;

std::vector<LiveQuantity> LiveChartView::QuantitiesOf(LiveProblem problem) {
  std::vector<LiveQuantity> quantities{LiveQuantity::S, LiveQuantity::V, LiveQuantity::Error};
  if (problem == LiveProblem::Spring) quantities.push_back(LiveQuantity::Energy);
  return quantities;
}

QString LiveChartView::QuantityName(LiveQuantity quantity) {
  switch (quantity) {
    case LiveQuantity::S:
      return QCoreApplication::translate("LiveModel", "путь S(T)");
    case LiveQuantity::V:
      return QCoreApplication::translate("LiveModel", "скорость V(T)");
    case LiveQuantity::Error:
      return QCoreApplication::translate("LiveModel", "ошибка S − S точн");
    case LiveQuantity::Energy:
      return QCoreApplication::translate("LiveModel", "энергия пружины E(T)");
  }
  return QString();
}

void LiveChartView::SetPicture(std::shared_ptr<const LivePicture> picture) {
  picture_ = std::move(picture);
  Draw();
}

void LiveChartView::SetQuantity(LiveQuantity quantity) {
  quantity_ = quantity;
  Draw();
}

void LiveChartView::Draw() {
  QChart* c = chart();
  // The curves of a new picture may be other methods, or more or fewer: the series are made
  // anew, which costs little beside their points.
  for (QLineSeries* series : series_) {
    // removeSeries hands ownership back to the caller, so the series has to be deleted here.
    c->removeSeries(series);
    delete series;
  }
  series_.clear();
  // The legend lets go of the series removed before anything lays the chart out again.
  SeriesLegend::Of(*c).Refresh();
  y_->setTitleText(AxisTitle(quantity_));
  // Without curves only the vertical axis title is brought up to date; the ranges stay as they
  // were.
  if (!picture_ || picture_->curves.empty()) {
    cursorLine_->hide();
    return;
  }
  // An end time of zero or less would leave the time axis without width, so 1 is used.
  const double end = picture_->endTime > 0 ? picture_->endTime : 1;
  // Before the first layout the plot area is empty: the view's width is never too few columns.
  const int columns = std::max({1, static_cast<int>(c->plotArea().width()), width()});
  // The bounds start inverted, so the first point that counts sets both. If none does, low stays
  // above high, which the test after the loop catches.
  double low = std::numeric_limits<double>::infinity(), high = -low;
  for (const LiveCurve& curve : picture_->curves) {
    std::vector<QPointF> points;
    points.reserve(curve.samples.size());
    for (const LiveSample& sample : curve.samples) {
      const double y = QuantityOf(sample, quantity_);
      // One infinite or NaN value would spoil the axis bounds; the point is dropped and the line
      // joins its neighbours.
      if (!std::isfinite(y)) continue;
      points.emplace_back(sample.T, y);
      // A diverging curve would squeeze the others flat: the axis follows those that do not.
      if (!curve.diverges) {
        low = std::min(low, y);
        high = std::max(high, y);
      }
    }
    auto* series = new QLineSeries;
    QString name = LiveMethodName(curve.method);
    if (!curve.ending.isEmpty()) name += QStringLiteral(" — ") + curve.ending;
    series->setName(name);
    series->setPen(LiveMethodPen(curve.method, 1.5));
    series->replace(ReduceToColumns(points, 0, end, columns, true));
    c->addSeries(series);
    series->attachAxis(x_);
    series->attachAxis(y_);
    series_.push_back(series);
  }
  // Reached with low above high when no curve that holds has a finite point: the axis then falls
  // back to −1..1 before the margin.
  if (!(high >= low)) low = -1, high = 1;
  if (high == low) {
    // A constant curve would give a range of no height. A constant 20 gets a pad of 2, so 18..22,
    // and the margin below makes it 17.8..22.2; a constant 0 has no size to take a share of, so
    // its pad is 1.
    const double pad = low == 0 ? 1 : std::fabs(low) * 0.1;
    low -= pad;
    high += pad;
  }
  const double margin = (high - low) * 0.05;
  x_->setRange(0, end);
  y_->setRange(low - margin, high + margin);
  SeriesLegend::Of(*c).Refresh();
  // The ranges may have changed, and then the same time falls on another pixel.
  PlaceCursor();
}

void LiveChartView::SetCursor(double T) {
  cursor_ = T;
  PlaceCursor();
}

double LiveChartView::CursorX() const { return mapFromScene(cursorLine_->line().p1()).x(); }

void LiveChartView::PlaceCursor() {
  if (series_.empty()) {
    cursorLine_->hide();
    return;
  }
  QChart* c = chart();
  const QRectF area = c->plotArea();
  // The chart maps values through a series and its axes; the series share both axes, so the first
  // one serves for all. Only x is used, and y is just some value on the axis.
  const double x = c->mapToPosition(QPointF(cursor_, y_->min()), series_.front()).x();
  cursorLine_->setLine(x, area.top(), x, area.bottom());
  cursorLine_->show();
}

void LiveChartView::DragTo(const QPoint& at) {
  if (series_.empty()) return;
  // The point goes from the view to the scene and then to the chart, whose coordinates mapToValue
  // expects. A drag past the edge is held at the axis: with an end of 20, a point that maps to
  // 21.3 is sent as 20.
  const QPointF inChart = chart()->mapFromScene(mapToScene(at));
  const double T = chart()->mapToValue(inChart, series_.front()).x();
  emit CursorMoved(std::clamp(T, 0.0, x_->max()));
}

void LiveChartView::mousePressEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) {
    // The press is not passed on to the base class; taking the focus here lets the arrows work
    // straight after a click.
    setFocus(Qt::MouseFocusReason);
    DragTo(event->position().toPoint());
    event->accept();
    return;
  }
  QChartView::mousePressEvent(event);
}

void LiveChartView::mouseMoveEvent(QMouseEvent* event) {
  // In a move event button() names no button; buttons() tells which are held down.
  if (event->buttons() & Qt::LeftButton) {
    DragTo(event->position().toPoint());
    event->accept();
    return;
  }
  QChartView::mouseMoveEvent(event);
}

void LiveChartView::keyPressEvent(QKeyEvent* event) {
  const double end = x_->max();
  // With an end of 20 an arrow moves the time by 0.2, and Left from 0.1 stops at 0. The keys
  // handled here return before the base class, which could scroll the view with them.
  const double by = end * kCursorKeyShare;
  switch (event->key()) {
    case Qt::Key_Left:
      emit CursorMoved(std::max(0.0, cursor_ - by));
      return;
    case Qt::Key_Right:
      emit CursorMoved(std::min(end, cursor_ + by));
      return;
    case Qt::Key_Home:
      emit CursorMoved(0);
      return;
    case Qt::Key_End:
      emit CursorMoved(end);
      return;
    default:
      QChartView::keyPressEvent(event);
  }
}

void LiveChartView::resizeEvent(QResizeEvent* event) {
  // The base class fits the chart to the new size first; Draw then reads the plot area for the
  // columns and the ends of the cursor line.
  QChartView::resizeEvent(event);
  // The plot area changed: the curves are reduced to its new columns.
  Draw();
}
