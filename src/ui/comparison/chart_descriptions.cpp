/*
 * Puts into words what the comparison charts show, for assistive tools. ConvergenceDescription
 * gives each method's slope, worked out from its points by SegmentSlopes. For the curves, ExtentOf
 * reduces a series to its ranges, and CurvesDescription later builds the sentences from those
 * extents and the visibility flags without needing the points. NameChart attaches a name and the
 * chart role to the view.
 */
#include "chart_descriptions.h"

#include <algorithm>
#include <cmath>

#include <QChartView>
#include <QCoreApplication>
#include <QStringList>

#include "common/number_forms.h"
#include "ui/comparison/series_style.h"
#include "ui/shared/accessible_role.h"

namespace {

QString Slope(double slope) { return ShownNumberLocale().toString(slope, 'f', 2); }
QString Value(double value) { return ShownNumberLocale().toString(value, 'g', 4); }

// The slopes between neighbouring steps, on the chart's logarithmic axes, or nothing where a
// method has fewer than two points on it.
std::vector<double> SegmentSlopes(const std::vector<QPointF>& points) {
  std::vector<QPointF> shown;
  for (const QPointF& p : points) {
    // A logarithmic axis has no place for zero, negative or non-finite values, and the logarithms
    // below need positive ones.
    if (p.x() > 0 && p.y() > 0 && std::isfinite(p.x()) && std::isfinite(p.y())) shown.push_back(p);
  }
  // Neighbours are meant by step size, so the copy is sorted by x whatever order the points came
  // in.
  std::sort(shown.begin(), shown.end(),
            [](const QPointF& a, const QPointF& b) { return a.x() < b.x(); });
  std::vector<double> slopes;
  for (std::size_t i = 1; i < shown.size(); ++i) {
    const double dx = std::log(shown[i].x()) - std::log(shown[i - 1].x());
    // Two points with the same step have no slope, and dividing would give an infinity or NaN. If
    // all steps are equal, the result is empty.
    if (dx == 0) continue;
    // The ratio of logarithms is the observed order: when the step doubles from 0.05 to 0.1 and
    // the error grows from 0.01 to 0.04, it is ln 4 / ln 2 = 2.
    slopes.push_back((std::log(shown[i].y()) - std::log(shown[i - 1].y())) / dx);
  }
  return slopes;
}

QString MethodSlope(const PlotSeries& method) {
  const std::vector<double> slopes = SegmentSlopes(method.points);
  if (slopes.empty()) {
    return QCoreApplication::translate("ChartDescription", "%1: меньше двух точек на графике")
        .arg(method.name);
  }
  const auto [least, greatest] = std::minmax_element(slopes.begin(), slopes.end());
  // The formatted texts are compared, not the numbers: 1.998 and 2.001 both round to two decimals
  // as 2.00, and a range between equal texts would tell nothing.
  if (Slope(*least) == Slope(*greatest)) {
    return QCoreApplication::translate("ChartDescription", "%1: наклон %2")
        .arg(method.name, Slope(*least));
  }
  return QCoreApplication::translate("ChartDescription", "%1: наклон от %2 до %3")
      .arg(method.name, Slope(*least), Slope(*greatest));
}

}  // namespace

QString ConvergenceDescription(const std::vector<PlotSeries>& methods, const QString& errorTitle) {
  QStringList slopes;
  for (const PlotSeries& method : methods) slopes << MethodSlope(method);
  const QString what =
      QCoreApplication::translate("ChartDescription",
                                  "Ошибка %1 в зависимости от шага h, обе оси логарифмические; "
                                  "наклон линии метода — его наблюдаемый порядок.")
          .arg(errorTitle);
  if (methods.empty()) {
    return what + QLatin1Char(' ') +
           QCoreApplication::translate("ChartDescription",
                                       "Расчетов еще нет: нажмите «Рассчитать».");
  }
  return what + QLatin1Char(' ') + slopes.join(QStringLiteral("; ")) + QLatin1String(". ") +
         QCoreApplication::translate("ChartDescription", "Числа — в таблице под графиком.");
}

// The first finite point sets all four limits and later ones only widen them. The flag therefore
// has to start as true, and it stays so for a series without a finite point. Zero and negative
// values count here, unlike in SegmentSlopes.
CurveExtent ExtentOf(const PlotSeries& series) {
  CurveExtent extent;
  extent.name = series.name;
  for (const QPointF& p : series.points) {
    if (!std::isfinite(p.x()) || !std::isfinite(p.y())) continue;
    if (extent.empty) {
      extent.xMin = extent.xMax = p.x();
      extent.yMin = extent.yMax = p.y();
      extent.empty = false;
      continue;
    }
    extent.xMin = std::min(extent.xMin, p.x());
    extent.xMax = std::max(extent.xMax, p.x());
    extent.yMin = std::min(extent.yMin, p.y());
    extent.yMax = std::max(extent.yMax, p.y());
  }
  return extent;
}

QString CurvesDescription(const QString& yTitle, const std::vector<CurveExtent>& curves,
                          const std::vector<bool>& shown) {
  if (curves.empty()) {
    return QCoreApplication::translate("ChartDescription",
                                       "Кривых нет: выберите расчеты в журнале и нажмите «Показать "
                                       "на графике» или покажите все расчеты исследования.");
  }
  QStringList lines;
  lines << QCoreApplication::translate("ChartDescription", "%1 в зависимости от T, с.").arg(yTitle);
  for (std::size_t i = 0; i < curves.size(); ++i) {
    const CurveExtent& curve = curves[i];
    // The arguments go into one arg call, which replaces them in a single pass, so a percent sign
    // and digit within a curve's name are not taken for a placeholder.
    QString line =
        curve.empty
            ? QCoreApplication::translate("ChartDescription", "%1: нет точек").arg(curve.name)
            : QCoreApplication::translate("ChartDescription", "%1: T от %2 до %3, %4 от %5 до %6")
                  .arg(curve.name, Value(curve.xMin), Value(curve.xMax), yTitle, Value(curve.yMin),
                       Value(curve.yMax));
    // The flags are matched to the curves by index; a curve past the end of a shorter list counts
    // as shown.
    if (i < shown.size() && !shown[i]) {
      line += QCoreApplication::translate("ChartDescription", " (скрыта)");
    }
    lines << line + QLatin1Char('.');
  }
  return lines.join(QLatin1Char(' '));
}

void NameChart(QChartView* view, const QString& name) {
  SetAccessibleRole(view, QAccessible::Chart);
  view->setAccessibleName(name);
  // The role and name belong to the view, so its inner viewport must not take the focus in its
  // place.
  view->viewport()->setFocusPolicy(Qt::NoFocus);
}
