/*
 * Writes the kept samples of a run as CSV text, one row per sample, and builds a file name from
 * the run's button and start time.
 */
#include "samples_csv.h"

#include <QCoreApplication>

QByteArray SamplesCsv(const RunRecord& record, const QLocale& locale) {
  const CsvRules rules(locale);
  QByteArray csv = CsvRules::Start();
  csv += rules.Text(QCoreApplication::translate("Journal", "номер шага"));
  for (const QString& column : record.sampleColumns) csv += rules.Separator() + rules.Text(column);
  csv += CsvRules::LineEnd();
  for (const RunSample& sample : record.samples.Samples()) {
    // The step numbers may have gaps: a store thinned to stride 2 gives rows 1, 3, 5.
    csv += QByteArray::number(static_cast<qlonglong>(sample.step));
    for (double value : sample.values) csv += rules.Separator() + rules.Number(value);
    csv += CsvRules::LineEnd();
  }
  return csv;
}

QString ProposedFileName(const RunRecord& record) {
  QString kind = ButtonCaption(record.button);
  kind.replace(QLatin1Char(' '), QLatin1Char('_'));
  return kind + QStringLiteral("_") +
         record.started.toString(QStringLiteral("yyyy-MM-dd_HH-mm-ss")) + QStringLiteral(".csv");
}
