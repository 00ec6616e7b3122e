#include "convergence_chart.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include <QChart>
#include <QCoreApplication>
#include <QGraphicsObject>
#include <QGraphicsSimpleTextItem>
#include <QLegend>
#include <QLineSeries>
#include <QLogValueAxis>

#include "ui/comparison/series_legend.h"
#include "ui/comparison/series_style.h"

namespace {

// The methods' markers: small enough that the line shows through between them.
constexpr qreal kMarkerSize = 7;

// Names each reference line on the chart at its end on the side of the small steps, left of it:
// "наклон 1", "наклон 2", "наклон 4". A name that would cover one placed before it, or stand
// outside the plot, is left out; the legend names the dash patterns anyway. The names follow the
// plot whenever it is laid out again (a picture laid out for a page included). An item of the
// chart, drawing nothing itself: the names are its own items, and go with it.
class SlopeLabels : public QGraphicsObject {
 public:
  explicit SlopeLabels(QChart& chart) : QGraphicsObject(&chart), chart_(chart) {
    setZValue(chart_.legend()->zValue());
    connect(&chart_, &QChart::plotAreaChanged, this, [this] { Place(); });
  }
  // The chart's labels, if it has any.
  static SlopeLabels* Of(QChart& chart) {
    for (QGraphicsItem* item : chart.childItems()) {
      if (auto* labels = dynamic_cast<SlopeLabels*>(item)) return labels;
    }
    return nullptr;
  }

  QRectF boundingRect() const override { return QRectF(); }
  void paint(QPainter*, const QStyleOptionGraphicsItem*, QWidget*) override {}

  void Add(QLineSeries* line, QPointF end, const QString& text) {
    auto* item = new QGraphicsSimpleTextItem(text, this);
    item->setBrush(QColor(100, 100, 100));
    // A little smaller than the legend's names, whichever way its font is sized.
    QFont font = chart_.legend()->font();
    if (font.pointSizeF() > 0) {
      font.setPointSizeF(font.pointSizeF() * 0.9);
    } else {
      font.setPixelSize(std::max(1, static_cast<int>(font.pixelSize() * 0.9)));
    }
    item->setFont(font);
    labels_.push_back({line, end, item});
  }

  void Place() {
    const QRectF plot = chart_.plotArea();
    std::vector<QRectF> taken;
    for (const Label& label : labels_) {
      const QPointF at = chart_.mapToPosition(label.end, label.line);
      const QRectF box = label.item->boundingRect();
      QRectF place(at.x() - 4 - box.width(), at.y() - box.height() / 2, box.width(), box.height());
      if (place.left() < plot.left() + 2) place.moveLeft(plot.left() + 2);
      const bool covers = std::any_of(taken.begin(), taken.end(), [&](const QRectF& other) {
        return other.adjusted(-2, -1, 2, 1).intersects(place);
      });
      const bool shown = !covers && plot.contains(place);
      label.item->setVisible(shown);
      if (!shown) continue;
      label.item->setPos(place.topLeft());
      taken.push_back(place);
    }
  }

 private:
  struct Label {
    QLineSeries* line;
    QPointF end;  // in the chart's values
    QGraphicsSimpleTextItem* item;
  };
  QChart& chart_;
  std::vector<Label> labels_;
};

QLogValueAxis* LogAxis(const QString& title) {
  auto* axis = new QLogValueAxis;
  axis->setTitleText(title);
  axis->setBase(10);
  // A precision is what lets the chart write the numbers in the user's locale.
  axis->setLabelFormat(QStringLiteral("%.3g"));
  return axis;
}

// A label a decade and minor lines at 2, 3, … 9 where few decades are shown; over many decades
// a label every second or fourth one, so that the labels keep their room and are not cut short.
void SetRange(QLogValueAxis& axis, double from, double to) {
  const double decades = std::log10(to / from);
  axis.setBase(decades <= 8 ? 10 : decades <= 16 ? 100 : 10000);
  axis.setRange(from, to);
  axis.setMinorTickCount(decades <= 5 ? 8 : 0);
}

std::vector<QPointF> Positive(const std::vector<QPointF>& points) {
  std::vector<QPointF> kept;
  for (const QPointF& p : points) {
    if (p.x() > 0 && p.y() > 0 && std::isfinite(p.x()) && std::isfinite(p.y())) kept.push_back(p);
  }
  return kept;
}

}  // namespace

void FillConvergenceChart(QChart& chart, const std::vector<PlotSeries>& methods,
                          const QString& errorTitle) {
  delete SlopeLabels::Of(chart);
  auto* labels = new SlopeLabels(chart);
  chart.removeAllSeries();
  for (QAbstractAxis* axis : chart.axes()) {
    chart.removeAxis(axis);
    delete axis;
  }
  QLogValueAxis* x = LogAxis(QCoreApplication::translate("Comparison", "шаг h, с"));
  QLogValueAxis* y = LogAxis(errorTitle);
  chart.addAxis(x, Qt::AlignBottom);
  chart.addAxis(y, Qt::AlignLeft);

  double xMin = std::numeric_limits<double>::infinity(), xMax = 0;
  double yMin = std::numeric_limits<double>::infinity(), yMax = 0;
  // The reference slopes first, so that the methods' lines and markers are drawn over them.
  std::vector<QLineSeries*> lines;
  for (std::size_t i = 0; i < methods.size(); ++i) {
    const std::vector<QPointF> points = Positive(methods[i].points);
    if (points.empty()) continue;
    auto* line = new QLineSeries;
    line->setName(methods[i].name);
    for (const QPointF& p : points) {
      line->append(p);
      xMin = std::min(xMin, p.x());
      xMax = std::max(xMax, p.x());
      yMin = std::min(yMin, p.y());
      yMax = std::max(yMax, p.y());
    }
    // Colour and marker of its own, solid: the dashes are the reference slopes'.
    QPen pen = SeriesPen(static_cast<int>(i), 2);
    pen.setStyle(Qt::SolidLine);
    line->setPen(pen);
    SetSeriesMarker(*line, MarkerOf(static_cast<int>(i)), kMarkerSize);
    lines.push_back(line);

    // e ∝ h^p through the first (largest) step, down to the smallest.
    const QPointF first =
        *std::max_element(points.begin(), points.end(),
                          [](const QPointF& a, const QPointF& b) { return a.x() < b.x(); });
    const double hMin =
        std::min_element(points.begin(), points.end(), [](const QPointF& a, const QPointF& b) {
          return a.x() < b.x();
        })->x();
    for (int slope : kReferenceSlopes) {
      auto* reference = new QLineSeries;
      reference->setName(
          QCoreApplication::translate("Comparison", "наклон %1").arg(QString::number(slope)));
      const QPointF end(hMin, first.y() * std::pow(hMin / first.x(), slope));
      reference->append(first);
      reference->append(end);
      reference->setPen(SlopePen(slope));
      chart.addSeries(reference);
      reference->attachAxis(x);
      reference->attachAxis(y);
      if (lines.size() > 1) LeaveOutOfLegend(*reference);
      labels->Add(reference, end, reference->name());
    }
  }
  for (QLineSeries* line : lines) {
    chart.addSeries(line);
    line->attachAxis(x);
    line->attachAxis(y);
  }
  if (!(xMax > 0)) {
    SetRange(*x, 1e-3, 1);
    SetRange(*y, 1e-6, 1);
  } else {
    // The references run below the data; the axes keep to the data with a margin.
    SetRange(*x, xMin / 1.5, xMax * 1.5);
    SetRange(*y, yMin / 10, yMax * 10);
  }
  SeriesLegend::Of(chart).Refresh();
  labels->Place();
}
