#pragma once

#include <QCoreApplication>
#include <QString>

// The texts of the program's message boxes, in the language of the interface.
namespace messages {

inline QString InputError() {
  return QCoreApplication::translate("Messages", "Введите правильно данные");
}
inline QString SolutionError() { return QCoreApplication::translate("Messages", "Ошибка решения"); }
inline QString NoUniqueSolution() {
  return QCoreApplication::translate("Messages", "Нет однозначного решения");
}
// The program's name, in every language.
inline QString Title() { return QStringLiteral("Velmor1"); }

// The sweep over time with the analytic solution takes only a time increment.
inline QString AnalyticTimeSweepNeedsTime() {
  return QCoreApplication::translate(
      "Messages",
      "если развертка графика по T, то при аналитическом расчете \r\n                      "
      "задается только приращение t");
}

// The sweeps over Vgo and Vsr take only the two speeds.
inline QString SpeedSweepNeedsSpeeds() {
  return QCoreApplication::translate(
      "Messages",
      "если развертка графика по Vgo или средней скорости ракеты Vsr,\r\n       то нельзя задавать "
      "приращения t");
}

}  // namespace messages
