#pragma once

#include <QString>

// The texts of the program's message boxes.
namespace messages {

inline QString InputError() { return QStringLiteral("Введите правильно данные"); }
inline QString SolutionError() { return QStringLiteral("Ошибка решения"); }
inline QString NoUniqueSolution() { return QStringLiteral("Нет однозначного решения"); }
inline QString Title() { return QStringLiteral("Velmor1"); }

// The sweep over time with the analytic solution takes only a time increment.
inline QString AnalyticTimeSweepNeedsTime() {
  return QStringLiteral(
      "если развертка графика по T, то при аналитическом расчете \r\n                      "
      "задается только приращение t");
}

// The sweeps over Vgo and Vsr take only the two speeds.
inline QString SpeedSweepNeedsSpeeds() {
  return QStringLiteral(
      "если развертка графика по Vgo или средней скорости ракеты Vsr,\r\n       то нельзя задавать "
      "приращения t");
}

}  // namespace messages
