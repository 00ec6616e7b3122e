// The charts of "Сравнение методов" in words, as a screen reader reads them.
#include "ui/comparison/chart_descriptions.h"

#include <cmath>
#include <limits>

#include <gtest/gtest.h>

namespace {

// e = c·h^p at the steps given.
PlotSeries Method(const char* name, double c, double p, std::initializer_list<double> steps) {
  PlotSeries series{QString::fromUtf8(name), {}};
  // On logarithmic axes these points lie on a straight line of slope p, whatever c is, so the p
  // passed in is the slope to expect: 0.2·h gives 0.02 at 0.1 and 0.01 at 0.05, and log(0.02 /
  // 0.01) / log(0.1 / 0.05) = 1.
  for (double h : steps) series.points.emplace_back(h, c * std::pow(h, p));
  return series;
}

TEST(ChartDescriptions, TheStudysChartGivesEachMethodsSlope) {
  const QString title = QStringLiteral("max |S − S точн|, м");
  EXPECT_EQ(ConvergenceDescription({Method("Эйлер", 0.2, 1, {0.1, 0.05, 0.025}),
                                    Method("Рунге-Кутта", 1, 4, {0.1, 0.05})},
                                   title),
            "Ошибка max |S − S точн|, м в зависимости от шага h, обе оси логарифмические; наклон "
            "линии метода — его наблюдаемый порядок. Эйлер: наклон 1,00; Рунге-Кутта: наклон 4,00. "
            "Числа — в таблице под графиком.");

  struct Case {
    const char* what;
    PlotSeries method;
    const char* said;
  };
  // The errors become 1e-4, 6.25e-6 and 3.125e-6: the first halving of the step divides the error
  // by 16 (slope 4), the second by 2 (slope 1).
  PlotSeries bent = Method("Рунге-Кутта", 1, 4, {0.1, 0.05});
  bent.points.emplace_back(0.025, bent.points.back().y() / 2);  // down to the rounding: slope 1
  // All three points lie on e = 0.2·h, so the slope is 1 between whichever two are taken.
  PlotSeries unsorted{QStringLiteral("Эйлер"), {{0.025, 0.005}, {0.1, 0.02}, {0.05, 0.01}}};
  // Zero has no logarithm; one point is left, and a slope needs two.
  PlotSeries withZero{QStringLiteral("Эйлер"), {{0.1, 0.02}, {0.05, 0}}};
  // NaN compares false with every number, so a check such as y <= 0 would let it through; it needs
  // a case apart from zero.
  PlotSeries withNaN{QStringLiteral("Эйлер"),
                     {{0.1, 0.02}, {0.05, std::numeric_limits<double>::quiet_NaN()}}};
  const Case cases[] = {
      {"a bend: least and greatest slope", bent, "Рунге-Кутта: наклон от 1,00 до 4,00"},
      {"points in any order", unsorted, "Эйлер: наклон 1,00"},
      {"a point of 0 is not on the chart", withZero, "Эйлер: меньше двух точек на графике"},
      {"nor one that is not a number", withNaN, "Эйлер: меньше двух точек на графике"},
  };
  for (const Case& c : cases) {
    const QString said = ConvergenceDescription({c.method}, title);
    // The added stop and space pin the end of the method's part: a slope followed by a second one
    // does not pass.
    EXPECT_TRUE(said.contains(QString::fromUtf8(c.said) + ". "))
        << c.what << ": " << said.toStdString();
  }
  EXPECT_TRUE(
      ConvergenceDescription({}, title).endsWith("Расчетов еще нет: нажмите «Рассчитать»."));
}

TEST(ChartDescriptions, TheCurvesChartGivesEachCurvesRangeAndWhichAreHidden) {
  const double inf = std::numeric_limits<double>::infinity();
  // The lowest y is in the middle and the highest comes first, so the range cannot be read off the
  // curve's ends.
  const CurveExtent euler =
      ExtentOf({QStringLiteral("Эйлер, h = 0,1"), {{0.1, 2}, {5, -1.5}, {10, 0.25}, {12, inf}}});
  EXPECT_FALSE(euler.empty);
  EXPECT_EQ(euler.xMin, 0.1);
  EXPECT_EQ(euler.xMax, 10);  // the point at infinity is not on the chart
  EXPECT_EQ(euler.yMin, -1.5);
  EXPECT_EQ(euler.yMax, 2);
  const CurveExtent none = ExtentOf({QStringLiteral("E точн"), {{1, inf}}});
  EXPECT_TRUE(none.empty);

  // The flags run parallel to the extents and mean shown: false marks the first curve as hidden.
  EXPECT_EQ(CurvesDescription(QStringLiteral("S, м"), {euler, none}, {false, true}),
            "S, м в зависимости от T, с. Эйлер, h = 0,1: T от 0,1 до 10, S, м от -1,5 до 2 "
            "(скрыта). E точн: нет точек.");
  EXPECT_TRUE(CurvesDescription(QStringLiteral("S, м"), {}, {}).startsWith("Кривых нет"));
}

}  // namespace
