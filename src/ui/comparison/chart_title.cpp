#include "chart_title.h"

#include <QChart>
#include <QFontMetricsF>

#include "ui/shared/comma_lines.h"
#include "ui/shared/plain_text.h"

namespace {

// Where the chart keeps its lines, and whether it follows its room already.
constexpr char kLinesProperty[] = "velmorTitleLines";
constexpr char kFollowingProperty[] = "velmorTitleFollowing";

// A little less than the room: the chart lays its title out as rich text, a shade wider.
constexpr double kRoomShare = 0.96;

void Break(QChart& chart) {
  const QStringList lines = chart.property(kLinesProperty).toStringList();
  const double room =
      (chart.size().width() - chart.margins().left() - chart.margins().right()) * kRoomShare;
  const QFontMetricsF metrics(chart.titleFont());
  QStringList rows;
  for (const QString& line : lines) {
    // The chart reads its title as rich text; the lines are plain.
    for (const QString& row : BrokenAtCommas(line, metrics, room)) rows << EscapedForRichText(row);
  }
  const QString title = rows.join(QStringLiteral("<br>"));
  if (chart.title() != title) chart.setTitle(title);
}

}  // namespace

void SetChartTitle(QChart& chart, const QStringList& lines) {
  chart.setProperty(kLinesProperty, lines);
  if (!chart.property(kFollowingProperty).toBool()) {
    chart.setProperty(kFollowingProperty, true);
    QObject::connect(&chart, &QChart::plotAreaChanged, &chart, [&chart] { Break(chart); });
  }
  Break(chart);
}
