#include "run_record.h"

QString ButtonCaption(RunButton button) {
  switch (button) {
    case RunButton::Calculate:
      return QStringLiteral("Выполнить расчет");
    case RunButton::Sweep:
      return QStringLiteral("Построить график от");
    case RunButton::Analytic:
      return QStringLiteral("аналитически");
    case RunButton::Numerical:
      return QStringLiteral("численно методом");
    case RunButton::Increments:
      return QStringLiteral("в приращениях");
  }
  return {};
}

QString MessagesText(const RunRecord& record) {
  QStringList parts;
  for (const auto& [text, count] : record.messages) {
    QString shown = QString(text).replace(QStringLiteral("\r\n"), QStringLiteral(" ")).simplified();
    // A text a run gives again is shown once; the row says how many times more it came.
    if (count > 1) shown += QStringLiteral(" × ") + QString::number(count - 1);
    parts << shown;
  }
  return parts.join(QStringLiteral("; "));
}
