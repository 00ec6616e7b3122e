/*
 * Words the endings that carry a time, and decides from T, h and Tk alone whether the accumulated
 * step can still bring a run to its end.
 */
#include "run_ending.h"

#include <cmath>

#include <QCoreApplication>

#include "common/number_forms.h"
#include "motion/time_grid.h"

namespace {

QString AtTime(const char* ending, double T) {
  return QCoreApplication::translate("Journal", ending).arg(ShortNumber(T));
}

}  // namespace

QString BurnOutEnding(double T) {
  return AtTime(QT_TRANSLATE_NOOP("Journal", "топливо выгорело при T = %1 с"), T);
}

QString SolutionErrorEnding(double T) {
  return AtTime(QT_TRANSLATE_NOOP("Journal", "ошибка решения при T = %1 с"), T);
}

std::optional<QString> WhyRunCannotEnd(double T, double h, double Tk) {
  if (!std::isfinite(T) || !std::isfinite(h) || !std::isfinite(Tk)) return std::nullopt;
  if (!BeforeEndTime(Real(T), Real(Tk))) return std::nullopt;
  if (h < 0) return QCoreApplication::translate("Journal", "T удаляется от Tk");
  const QString stalls = QCoreApplication::translate("Journal", "шаг не продвигает T");
  // Catches h = 0 before the division below. With T = 0, Tk = 1 and h = 1e-320 the sum does differ
  // from T, but the quotient overflows to infinity and so exceeds the limit.
  if (T + h == T) return stalls;
  constexpr double kMostSteps = 9007199254740992.0;  // 2⁵³
  if ((Tk - T) / h > kMostSteps) return stalls;
  return std::nullopt;
}
