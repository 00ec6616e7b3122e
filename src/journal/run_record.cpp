/*
 * Gives the texts of a run record that the interface shows: button captions, sample column names
 * and the joined messages. Captions and names are translated at each call.
 */
#include "run_record.h"

#include <QCoreApplication>

QString ButtonCaption(RunButton button) {
  switch (button) {
    case RunButton::Calculate:
      return QCoreApplication::translate("Journal", "Выполнить расчет");
    case RunButton::Sweep:
      return QCoreApplication::translate("Journal", "Построить график от");
    case RunButton::Analytic:
      return QCoreApplication::translate("Journal", "аналитически");
    case RunButton::Numerical:
      return QCoreApplication::translate("Journal", "численно методом");
    case RunButton::Increments:
      return QCoreApplication::translate("Journal", "в приращениях");
  }
  return {};
}

// The order is that of the arguments of JournalRecorder::TimeStep.
QStringList TimeSampleColumns() {
  return {QCoreApplication::translate("Journal", "T (с)"),
          QCoreApplication::translate("Journal", "S (м)"),
          QCoreApplication::translate("Journal", "V (м/с)"),
          QCoreApplication::translate("Journal", "F (Н)")};
}

// Keeps the stored order of the messages; a run without any gives an empty string.
QString MessagesText(const RunRecord& record) {
  QStringList parts;
  for (const auto& [text, count] : record.messages) {
    // Changes a copy and flattens line breaks, so that "; " alone separates messages. A text
    // counted 20000 times ends in "× 19999", and one counted once has no suffix.
    QString shown = QString(text).replace(QStringLiteral("\r\n"), QStringLiteral(" ")).simplified();
    // A text a run gives again is shown once; the row says how many times more it came.
    if (count > 1) shown += QStringLiteral(" × ") + QString::number(count - 1);
    parts << shown;
  }
  return parts.join(QStringLiteral("; "));
}
