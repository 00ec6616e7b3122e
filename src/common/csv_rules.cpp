/*
 * Turns numbers and texts into CSV fields. The constructor picks separator and decimal mark
 * together from the locale, so a decimal comma never meets a comma separator.
 */
#include "csv_rules.h"

#include <charconv>

namespace {

// The shortest text that reads back to the same double, with the decimal mark given.
QByteArray ShortestRoundTrip(double value, char decimalMark) {
  char buffer[64];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  QByteArray text(buffer, static_cast<qsizetype>(result.ptr - buffer));
  if (decimalMark != '.') text.replace('.', decimalMark);
  return text;
}

}  // namespace

CsvRules::CsvRules(const QLocale& locale) {
  const bool comma = locale.decimalPoint() == QStringLiteral(",");
  separator_ = comma ? ';' : ',';
  decimalMark_ = comma ? ',' : '.';
}

QByteArray CsvRules::Number(double value) const { return ShortestRoundTrip(value, decimalMark_); }

QByteArray CsvRules::Text(const QString& text) const {
  QByteArray field = text.toUtf8();
  const bool quoted = field.contains(separator_) || field.contains('"') || field.contains('\n') ||
                      field.contains('\r');
  if (!quoted) return field;
  // Inner quotes are doubled before the outer pair goes on, or that pair would be doubled too: a"b
  // becomes "a""b".
  field.replace("\"", "\"\"");
  return '"' + field + '"';
}
