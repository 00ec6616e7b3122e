/*
 * Fills rows greedily, a piece joining the current row while the measured result fits the width.
 */
#include "comma_lines.h"

#include <QFontMetricsF>

QStringList BrokenAtCommas(const QString& line, const QFontMetricsF& metrics, double width) {
  const QStringList pieces = line.split(QStringLiteral(", "));
  QStringList rows;
  QString row;
  for (qsizetype i = 0; i < pieces.size(); ++i) {
    const QString piece = i + 1 < pieces.size() ? pieces[i] + QLatin1Char(',') : pieces[i];
    const QString longer = row.isEmpty() ? piece : row + QLatin1Char(' ') + piece;
    // An empty row takes its piece whatever the width, so no blank row precedes a wide piece.
    if (!row.isEmpty() && metrics.horizontalAdvance(longer) > width) {
      rows << row;
      row = piece;
    } else {
      row = longer;
    }
  }
  if (!row.isEmpty()) rows << row;
  return rows;
}
