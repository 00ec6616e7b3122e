#include "samples_csv.h"

#include <charconv>

QByteArray ShortestRoundTrip(double value, char decimalMark) {
  char buffer[64];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  QByteArray text(buffer, static_cast<qsizetype>(result.ptr - buffer));
  if (decimalMark != '.') text.replace('.', decimalMark);
  return text;
}

QByteArray SamplesCsv(const RunRecord& record, const QLocale& locale) {
  const bool comma = locale.decimalPoint() == QStringLiteral(",");
  const char separator = comma ? ';' : ',';
  const char decimalMark = comma ? ',' : '.';

  QByteArray csv("\xEF\xBB\xBF");
  QStringList header{QStringLiteral("номер шага")};
  header << record.sampleColumns;
  csv += header.join(QChar::fromLatin1(separator)).toUtf8();
  csv += "\r\n";
  for (const RunSample& sample : record.samples.Samples()) {
    csv += QByteArray::number(static_cast<qlonglong>(sample.step));
    for (double value : sample.values) {
      csv += separator;
      csv += ShortestRoundTrip(value, decimalMark);
    }
    csv += "\r\n";
  }
  return csv;
}

QString ProposedFileName(const RunRecord& record) {
  QString kind = ButtonCaption(record.button);
  kind.replace(QLatin1Char(' '), QLatin1Char('_'));
  return kind + QStringLiteral("_") +
         record.started.toString(QStringLiteral("yyyy-MM-dd_HH-mm-ss")) + QStringLiteral(".csv");
}
