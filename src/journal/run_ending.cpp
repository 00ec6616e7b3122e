#include "run_ending.h"

#include <cmath>

#include "motion/time_grid.h"
#include "short_number.h"

namespace {

QString AtTime(double T) {
  return QStringLiteral(" при T = ") + ShortNumber(T) + QStringLiteral(" с");
}

}  // namespace

QString BurnOutEnding(double T) { return QStringLiteral("топливо выгорело") + AtTime(T); }

QString SolutionErrorEnding(double T) { return QStringLiteral("ошибка решения") + AtTime(T); }

std::optional<QString> WhyRunCannotEnd(double T, double h, double Tk) {
  if (!std::isfinite(T) || !std::isfinite(h) || !std::isfinite(Tk)) return std::nullopt;
  if (!BeforeEndTime(Real(T), Real(Tk))) return std::nullopt;
  if (h < 0) return QStringLiteral("T удаляется от Tk");
  const QString stalls = QStringLiteral("шаг не продвигает T");
  if (T + h == T) return stalls;
  constexpr double kMostSteps = 9007199254740992.0;  // 2⁵³
  if ((Tk - T) / h > kMostSteps) return stalls;
  return std::nullopt;
}
