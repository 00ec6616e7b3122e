/*
 * Writes the study's table as CSV bytes, leaving separators and the forms of texts and numbers to
 * CsvRules, and proposes a file name.
 */
#include "study_csv.h"

#include <QCoreApplication>
#include <QDateTime>

#include "common/csv_rules.h"
#include "study_table.h"

QByteArray StudyCsv(const std::vector<StudyRun>& runs, const QLocale& locale) {
  const CsvRules rules(locale);
  const StudyTable table = StudyTableOf(runs);
  QByteArray csv = CsvRules::Start();
  for (std::size_t c = 0; c < table.columns.size(); ++c) {
    if (c > 0) csv += rules.Separator();
    csv += rules.Text(table.columns[c].fileName);
  }
  csv += CsvRules::LineEnd();
  for (const std::vector<StudyCell>& row : table.rows) {
    for (std::size_t c = 0; c < row.size(); ++c) {
      if (c > 0) csv += rules.Separator();
      // The cell's file value is a number or a text, and only the number takes its form from
      // rules.Number.
      const auto& file = row[c].file;
      csv += std::holds_alternative<double>(file) ? rules.Number(std::get<double>(file))
                                                  : rules.Text(std::get<QString>(file));
    }
    csv += CsvRules::LineEnd();
  }
  return csv;
}

// The time is written with hyphens because Windows allows no colon in a file name; two calls
// within one second give the same name.
QString ProposedStudyFileName() {
  return QCoreApplication::translate("Study", "сходимость_") +
         QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd_HH-mm-ss")) +
         QStringLiteral(".csv");
}
