#include "convergence_chart.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <QChart>
#include <QCoreApplication>
#include <QLegendMarker>
#include <QLineSeries>
#include <QLogValueAxis>

#include "series_style.h"

namespace {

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
  bool slopesNamed = false;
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
    QPen pen = SeriesPen(static_cast<int>(i), 2);
    pen.setStyle(Qt::SolidLine);
    line->setPen(pen);
    line->setPointsVisible(true);
    line->setMarkerSize(9);
    chart.addSeries(line);
    line->attachAxis(x);
    line->attachAxis(y);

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
      reference->append(first);
      reference->append(hMin, first.y() * std::pow(hMin / first.x(), slope));
      reference->setPen(SlopePen(slope));
      chart.addSeries(reference);
      reference->attachAxis(x);
      reference->attachAxis(y);
      if (slopesNamed) {
        for (QLegendMarker* marker : chart.legend()->markers(reference)) marker->setVisible(false);
      }
    }
    slopesNamed = true;
  }
  if (!(xMax > 0)) {
    SetRange(*x, 1e-3, 1);
    SetRange(*y, 1e-6, 1);
    return;
  }
  // The references run below the data; the axes keep to the data with a margin.
  SetRange(*x, xMin / 1.5, xMax * 1.5);
  SetRange(*y, yMin / 10, yMax * 10);
}
