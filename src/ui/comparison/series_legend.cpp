#include "series_legend.h"

#include <algorithm>
#include <cmath>

#include <QChart>
#include <QFontMetricsF>
#include <QGraphicsLayout>
#include <QGraphicsSceneMouseEvent>
#include <QLegend>
#include <QPainter>
#include <QXYSeries>

#include "ui/comparison/series_style.h"

namespace {

// In logical pixels: the stretch of line, the room between it and the name, between columns and
// around the whole, and between the legend and the plot's axis numbers and titles.
constexpr qreal kLine = 36;
constexpr qreal kGap = 6;
constexpr qreal kColumnGap = 16;
constexpr qreal kPadding = 4;
constexpr qreal kBesidePlot = 12;
// What the axes' numbers and titles take of the chart's height, at most.
constexpr qreal kAxisRoom = 60;

// How strongly a hidden series' entry still shows.
constexpr int kHiddenAlpha = 70;

QColor Faded(QColor colour, bool shown) {
  if (!shown) colour.setAlpha(kHiddenAlpha);
  return colour;
}

}  // namespace

SeriesLegend& SeriesLegend::Of(QChart& chart) {
  for (QGraphicsItem* item : chart.childItems()) {
    if (auto* legend = dynamic_cast<SeriesLegend*>(item)) return *legend;
  }
  return *new SeriesLegend(chart);
}

SeriesLegend::SeriesLegend(QChart& chart)
    : QGraphicsWidget(&chart), chart_(chart), margins_(chart.margins()) {
  chart_.legend()->hide();
  setAcceptedMouseButtons(Qt::LeftButton);
  setZValue(chart_.legend()->zValue());
  connect(&chart_, &QGraphicsWidget::geometryChanged, this, [this] { Arrange(); });
  connect(&chart_, &QChart::plotAreaChanged, this, [this] { Arrange(); });
}

void SeriesLegend::Refresh() {
  for (const QMetaObject::Connection& c : watched_) disconnect(c);
  watched_.clear();
  entries_.clear();
  for (QAbstractSeries* series : chart_.series()) {
    if (LeftOutOfLegend(*series)) continue;
    entries_.push_back({series, QRectF()});
    watched_.push_back(
        connect(series, &QAbstractSeries::visibleChanged, this, [this] { update(); }));
  }
  Arrange();
  update();
}

QSizeF SeriesLegend::LayOut(int rows, bool evenColumns) {
  const QFontMetricsF metrics(chart_.legend()->font());
  const qreal rowHeight = RowHeight();
  qreal widestOfAll = 0;
  for (const Entry& entry : entries_) {
    widestOfAll = std::max(widestOfAll, metrics.horizontalAdvance(entry.series->name()));
  }
  qreal x = kPadding, width = 0, height = 0;
  const auto step = static_cast<std::size_t>(rows);
  for (std::size_t first = 0; first < entries_.size(); first += step) {
    const std::size_t end = std::min(entries_.size(), first + step);
    qreal widest = widestOfAll;
    if (!evenColumns) {
      widest = 0;
      for (std::size_t i = first; i < end; ++i) {
        widest = std::max(widest, metrics.horizontalAdvance(entries_[i].series->name()));
      }
    }
    const qreal columnWidth = kLine + kGap + std::ceil(widest);
    for (std::size_t i = first; i < end; ++i) {
      entries_[i].place =
          QRectF(x, kPadding + static_cast<qreal>(i - first) * rowHeight, columnWidth, rowHeight);
    }
    height = std::max(height, static_cast<qreal>(end - first) * rowHeight);
    width = x + columnWidth;
    x = width + kColumnGap;
  }
  if (entries_.empty()) return QSizeF(0, 0);
  return QSizeF(width + kPadding, height + 2 * kPadding);
}

qreal SeriesLegend::ColumnWidth() const {
  const QFontMetricsF metrics(chart_.legend()->font());
  qreal widest = 0;
  for (const Entry& entry : entries_) {
    widest = std::max(widest, metrics.horizontalAdvance(entry.series->name()));
  }
  return kLine + kGap + std::ceil(widest);
}

qreal SeriesLegend::RowHeight() const {
  const QFontMetricsF metrics(chart_.legend()->font());
  return std::ceil(std::max(metrics.height(), 10.0) + 4);
}

void SeriesLegend::Arrange() {
  if (arranging_) return;
  arranging_ = true;
  const QSizeF chart = chart_.size();
  const qreal rowHeight = RowHeight();
  // Beside the plot, in columns as high as the chart less its axes; where that would take more
  // than a third of its width, beneath the plot in columns of one width across it.
  const qreal high = chart.height() - margins_.top() - margins_.bottom() - kAxisRoom;
  QSizeF size = LayOut(std::max(1, static_cast<int>(high / rowHeight)), false);
  const bool beneath = size.width() > chart.width() / 3;
  if (beneath) {
    const qreal wide = chart.width() - margins_.left() - margins_.right();
    const int columns =
        std::max(1, static_cast<int>((wide + kColumnGap) / (ColumnWidth() + kColumnGap)));
    const int rows = static_cast<int>((entries_.size() + static_cast<std::size_t>(columns) - 1) /
                                      static_cast<std::size_t>(columns));
    size = LayOut(std::max(1, rows), true);
  }
  prepareGeometryChange();
  resize(size);
  QMargins wanted = margins_;
  // Never so much that the chart could not keep its size: past that, the last entries run off the
  // chart's edge.
  const qreal most = (beneath ? chart.height() : chart.width()) * 0.4;
  const int room = static_cast<int>(
      std::ceil(std::min((beneath ? size.height() : size.width()) + kBesidePlot, most)));
  if (!entries_.empty()) {
    if (beneath) {
      wanted.setBottom(margins_.bottom() + room);
    } else {
      wanted.setRight(margins_.right() + room);
    }
  }
  if (chart_.margins() != wanted) {
    chart_.setMargins(wanted);
    // Laid out at once, not at the next pass of the event loop: a picture made now, or a click
    // now, finds the plot beside the legend, not under it.
    if (QGraphicsLayout* layout = chart_.layout()) layout->activate();
  }
  // At the start of the room kept, so that entries past it run off the chart, not over the plot.
  const qreal start = room - kBesidePlot;
  if (beneath) {
    setPos(margins_.left(), chart.height() - margins_.bottom() - start);
  } else {
    const qreal top = std::clamp(chart_.plotArea().center().y() - size.height() / 2, 0.0,
                                 std::max(0.0, chart.height() - size.height()));
    setPos(chart.width() - margins_.right() - start, top);
  }
  arranging_ = false;
}

void SeriesLegend::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) {
  painter->save();
  painter->setRenderHint(QPainter::Antialiasing);
  painter->setFont(chart_.legend()->font());
  const QColor text = chart_.legend()->labelColor();
  for (const Entry& entry : entries_) {
    const QAbstractSeries& series = *entry.series;
    const bool shown = series.isVisible();
    const QRectF& place = entry.place;
    const qreal middle = place.center().y();
    if (const auto* xy = qobject_cast<const QXYSeries*>(&series)) {
      QPen pen = xy->pen();
      // A line of one pixel shows its dashes too faintly this short.
      pen.setWidthF(std::max(pen.widthF(), 1.5));
      pen.setColor(Faded(pen.color(), shown));
      pen.setCapStyle(Qt::FlatCap);
      painter->setPen(pen);
      painter->drawLine(QPointF(place.left(), middle), QPointF(place.left() + kLine, middle));
      PaintMarker(*painter, SeriesMarkerOf(series), QPointF(place.left() + kLine / 2, middle),
                  xy->markerSize(), Faded(xy->pen().color(), shown));
    }
    painter->setPen(Faded(text, shown));
    painter->drawText(
        QRectF(place.left() + kLine + kGap, place.top(), place.width(), place.height()),
        Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, series.name());
  }
  painter->restore();
}

void SeriesLegend::mousePressEvent(QGraphicsSceneMouseEvent* event) {
  for (const Entry& entry : entries_) {
    if (!entry.place.contains(event->pos())) continue;
    entry.series->setVisible(!entry.series->isVisible());
    event->accept();
    return;
  }
  event->ignore();
}
