/*
 * Turns the journal's table model into CSV text, header first and then row by row, and proposes a
 * time-stamped file name. One CsvRules built from the locale serves the header and the cells, so
 * both follow the same rules.
 */
#include "journal_csv.h"

#include <QCoreApplication>

#include "common/csv_rules.h"
#include "journal_table_model.h"

namespace {

QByteArray Cell(const JournalTableModel& journal, int row, int column, const CsvRules& rules) {
  const QModelIndex index = journal.index(row, column);
  const QString shown = index.data().toString();
  // The shown text decides emptiness, so a blank cell stays blank whatever its sort value.
  if (shown.isEmpty()) return {};
  const QVariant value = index.data(JournalTableModel::kSortRole);
  // Numbers are taken from the sort role rather than the shown text, so digits the table rounds
  // away are kept.
  switch (value.typeId()) {
    case QMetaType::Double:
      return rules.Number(value.toDouble());
    case QMetaType::Int:
    case QMetaType::LongLong:
      return QByteArray::number(value.toLongLong());
    default:
      return rules.Text(shown);
  }
}

}  // namespace

QByteArray JournalCsv(const JournalTableModel& journal, const QLocale& locale) {
  const CsvRules rules(locale);
  const int columns = journal.columnCount();
  QByteArray csv = CsvRules::Start();
  for (int column = 0; column < columns; ++column) {
    if (column > 0) csv += rules.Separator();
    csv += rules.Text(journal.headerData(column, Qt::Horizontal).toString());
  }
  csv += CsvRules::LineEnd();
  for (int row = 0; row < journal.rowCount(); ++row) {
    for (int column = 0; column < columns; ++column) {
      if (column > 0) csv += rules.Separator();
      csv += Cell(journal, row, column, rules);
    }
    csv += CsvRules::LineEnd();
  }
  return csv;
}

QString ProposedJournalFileName(const QDateTime& when) {
  // Hyphens separate the time's parts because Windows file names cannot contain colons.
  return QCoreApplication::translate("Journal", "журнал_расчетов_") +
         when.toString(QStringLiteral("yyyy-MM-dd_HH-mm-ss")) + QStringLiteral(".csv");
}
