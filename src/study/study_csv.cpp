#include "study_csv.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QStringList>

#include "common/csv_rules.h"
#include "convergence_table.h"

namespace {

// A text field, in quotes where it holds the separator, a quote or a line break.
QByteArray TextField(const QString& text, char separator) {
  QByteArray field = text.toUtf8();
  if (!field.contains(separator) && !field.contains('"') && !field.contains('\n')) return field;
  field.replace("\"", "\"\"");
  return '"' + field + '"';
}

QByteArray OrderField(const OrderCell& cell, char separator, char decimalMark) {
  if (cell.kind == OrderKind::Order) return ShortestRoundTrip(cell.p, decimalMark);
  return TextField(OrderText(cell), separator);
}

}  // namespace

QString EndingText(const StudyRun& run) {
  return run.ending == StudyEnding::Completed ? QCoreApplication::translate("Study", "выполнен")
                                              : run.note;
}

QByteArray StudyCsv(const std::vector<StudyRun>& runs, const QLocale& locale) {
  const bool comma = locale.decimalPoint() == QStringLiteral(",");
  const char separator = comma ? ';' : ',';
  const char decimalMark = comma ? ',' : '.';

  QByteArray csv("\xEF\xBB\xBF");
  const QStringList header{QCoreApplication::translate("Study", "метод"),
                           QCoreApplication::translate("Study", "шаг h (с)"),
                           QCoreApplication::translate("Study", "шагов"),
                           QCoreApplication::translate("Study", "max |S − S точн| (м)"),
                           QCoreApplication::translate("Study", "max |V − V точн| (м/с)"),
                           QCoreApplication::translate("Study", "p по S"),
                           QCoreApplication::translate("Study", "p по V"),
                           QCoreApplication::translate("Study", "итог")};
  csv += header.join(QChar::fromLatin1(separator)).toUtf8();
  csv += "\r\n";
  for (StudyMethod method : kStudyMethods) {
    const std::vector<const StudyRun*> of = RunsOf(runs, method);
    const std::vector<OrderCell> ordersS = OrdersOf(of, ErrorOf::S);
    const std::vector<OrderCell> ordersV = OrdersOf(of, ErrorOf::V);
    for (std::size_t i = 0; i < of.size(); ++i) {
      const StudyRun& run = *of[i];
      csv += TextField(StudyMethodName(method), separator);
      csv += separator;
      csv += ShortestRoundTrip(run.step, decimalMark);
      csv += separator;
      csv += QByteArray::number(static_cast<qlonglong>(run.steps));
      for (double error : {run.errors.maxErrorS, run.errors.maxErrorV}) {
        csv += separator;
        if (run.HasErrors()) csv += ShortestRoundTrip(error, decimalMark);
      }
      csv += separator;
      csv += OrderField(ordersS[i], separator, decimalMark);
      csv += separator;
      csv += OrderField(ordersV[i], separator, decimalMark);
      csv += separator;
      csv += TextField(EndingText(run), separator);
      csv += "\r\n";
    }
  }
  return csv;
}

QString ProposedStudyFileName() {
  return QCoreApplication::translate("Study", "сходимость_") +
         QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd_HH-mm-ss")) +
         QStringLiteral(".csv");
}
