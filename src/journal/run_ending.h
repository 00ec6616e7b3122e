#pragma once

#include <optional>

#include <QCoreApplication>
#include <QString>

// The words of the journal for how a run ended, in the language of the interface.

inline QString CompletedEnding() { return QCoreApplication::translate("Journal", "выполнен"); }
inline QString StoppedEnding() { return QCoreApplication::translate("Journal", "остановлен"); }
inline QString WindowClosedEnding() {
  return QCoreApplication::translate("Journal", "остановлен: окно закрыто");
}
inline QString DivergesEnding() { return QCoreApplication::translate("Journal", "расходится"); }
// "топливо выгорело при T = 180 с": the burn-out test ended the run at T.
QString BurnOutEnding(double T);
// "ошибка решения при T = 12,5 с": the solution failed once the run had reached T.
QString SolutionErrorEnding(double T);

// Why a run of the accumulated step h (T grows by h at every step until it reaches Tk) cannot get
// to Tk from the time T it has reached; nothing when it can, or when it is at its end anyway.
// - h < 0: "T удаляется от Tk".
// - T + h == T: "шаг не продвигает T" (h = 0 or −0, or a step below the rounding of T).
// - more than 2⁵³ steps still to go: "шаг не продвигает T" as well. Past 2⁵³·h the step is below
//   half the spacing of the doubles about T, so T stops growing short of Tk; and no run makes that
//   many steps anyway (about 285 years at a microsecond a step). A step of 1e-320 is such a step:
//   T does grow at first, through the smallest doubles, but would stall near 10⁻³⁰⁴.
std::optional<QString> WhyRunCannotEnd(double T, double h, double Tk);
