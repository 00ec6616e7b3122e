/*
 * Puts the selections of a run into the journal's words. ReadRunOptions reads the Form once;
 * RunSelections, RunMethod and RunProblem then work from that copy and the button, without going
 * back to the window. Each switches on the button, since the button decides which selections
 * count: Calculate and Sweep draw on the increment selections, the other three on the motion ones,
 * with the approach and drag of the increment selections added for a rocket run by Increments. The
 * small helpers each give one translated piece, which the three functions put together.
 */
#include "run_selections.h"

#include <QCoreApplication>
#include <QStringList>

#include "motion/motion_selections.h"
#include "sweep/sweep_selections.h"

namespace {

// The journal's words for the choices of the window, in the language of the interface.
QString Tr(const char* text) { return QCoreApplication::translate("Journal", text); }

// name: marked for translation where it is written.
QString Choice(const char* name, const QString& choice) {
  // Only name is translated here: choice has to come already translated, or as a symbol such as t
  // or Vgo that reads the same in every language.
  return Tr(name) + QStringLiteral(": ") + choice;
}

QString RocketKindChoice(const RunOptions& f) {
  return Choice(QT_TRANSLATE_NOOP("Journal", "ракета"),
                f.increment.kind == RocketKind::Fuel
                    ? QCoreApplication::translate("Journal", "топливная")
                    : QCoreApplication::translate("Journal", "безтопливная"));
}
QString Solution(const RunOptions& f) {
  return Choice(QT_TRANSLATE_NOOP("Journal", "решение"),
                f.increment.solution == SolutionKind::Increments
                    ? QCoreApplication::translate("Journal", "численное")
                    : QCoreApplication::translate("Journal", "аналитическое"));
}
QString Given(const RunOptions& f) {
  return Choice(QT_TRANSLATE_NOOP("Journal", "задано"),
                f.increment.given == GivenQuantity::SpeedsGiven
                    ? QCoreApplication::translate("Journal", "V1 и V2")
                    : QStringLiteral("t"));
}
QString ApproachName(const RunOptions& f) {
  // The last branch takes whatever is not one of the three approaches tested, so a new approach
  // would read "энергетический" until it got a test of its own. RunSelections and RunMethod both
  // take the word from here, which keeps them in agreement.
  return f.increment.approach == BalanceApproach::Impulse
             ? QCoreApplication::translate("Journal", "импульсный")
         : f.increment.approach == BalanceApproach::Force
             ? QCoreApplication::translate("Journal", "силовой")
         : f.increment.approach == BalanceApproach::Power
             ? QCoreApplication::translate("Journal", "мощностной")
             : QCoreApplication::translate("Journal", "энергетический");
}
QString Approach(const RunOptions& f) {
  return Choice(QT_TRANSLATE_NOOP("Journal", "подход"), ApproachName(f));
}
QString Drag(const RunOptions& f) {
  return Choice(QT_TRANSLATE_NOOP("Journal", "сопротивление"),
                f.increment.withDrag ? QCoreApplication::translate("Journal", "да")
                                     : QCoreApplication::translate("Journal", "нет"));
}
QString SweepKindChoice(const RunOptions& f) {
  const QString kind = f.sweep == SweepKind::ExhaustSpeed ? QStringLiteral("Vgo")
                       : f.sweep == SweepKind::MeanSpeed  ? QStringLiteral("Vsr")
                                                          : QStringLiteral("T");
  return Choice(QT_TRANSLATE_NOOP("Journal", "развертка по"), kind);
}
// Decides for the three motion buttons whether the spring counts; with any other equation the run
// is worded as the rocket's.
bool ForcedMass(const RunOptions& f) { return f.motion.equation == EquationKind::ForcedMass; }
QString Equation(const RunOptions& f) {
  return Choice(QT_TRANSLATE_NOOP("Journal", "уравнение"),
                ForcedMass(f) ? QCoreApplication::translate("Journal", "масса под силой cos(w·T)")
                              : QCoreApplication::translate("Journal", "ракета"));
}
bool Euler(const RunOptions& f) { return f.motion.method == NumericalMethod::Euler; }
QString Method(const RunOptions& f) {
  // The names are in the genitive to follow "метод"; RunMethod has its own nominative strings, so
  // a renamed method has to be changed in both places.
  return Choice(QT_TRANSLATE_NOOP("Journal", "метод"),
                Euler(f) ? QCoreApplication::translate("Journal", "Эйлера")
                         : QCoreApplication::translate("Journal", "Рунге-Кутта"));
}
QString InIncrements() { return QCoreApplication::translate("Journal", "в приращениях"); }
QString InIncrementsBy(const RunOptions& f) {
  return InIncrements() + QStringLiteral(", ") + ApproachName(f);
}
QString Analytically() { return QCoreApplication::translate("Journal", "аналитически"); }
QString Spring(const RunOptions& f) {
  return Choice(QT_TRANSLATE_NOOP("Journal", "пружина"),
                f.motion.spring ? QCoreApplication::translate("Journal", "да")
                                : QCoreApplication::translate("Journal", "нет"));
}

}  // namespace

RunOptions ReadRunOptions(const Form& form) {
  // The values fill RunOptions by position, so their order must stay that of its fields.
  return {ReadIncrementSelections(form), ReadMotionSelections(form), SelectedSweepKind(form)};
}

QString RunSelections(const RunOptions& f, RunButton button) {
  QStringList parts;
  switch (button) {
    case RunButton::Calculate:
      // For a fuel rocket solved in increments from given speeds, by impulse and with drag:
      // "ракета: топливная; решение: численное; задано: V1 и V2; подход: импульсный;
      // сопротивление: да".
      parts << RocketKindChoice(f) << Solution(f) << Given(f) << Approach(f) << Drag(f);
      break;
    case RunButton::Sweep:
      parts << SweepKindChoice(f) << RocketKindChoice(f) << Solution(f) << Given(f) << Approach(f)
            << Drag(f);
      break;
    case RunButton::Analytic:
      parts << Equation(f);
      // For the rocket the spring is left out even when it is selected, so two rocket runs that
      // differ only in it read the same.
      if (ForcedMass(f)) parts << Spring(f);
      break;
    case RunButton::Numerical:
      parts << Equation(f) << Method(f);
      if (ForcedMass(f)) parts << Spring(f);
      break;
    case RunButton::Increments:
      parts << Equation(f);
      if (ForcedMass(f)) {
        parts << Spring(f);
      } else {
        // These two come from the increment selections, although the equation that leads here is a
        // motion selection.
        parts << Approach(f) << Drag(f);
      }
      break;
  }
  return parts.join(QStringLiteral("; "));
}

QString RunMethod(const RunOptions& f, RunButton button) {
  switch (button) {
    case RunButton::Calculate:
    case RunButton::Sweep:
      // The approach is named only for the solution in increments; RunSelections lists it for the
      // analytic one too.
      return f.increment.solution == SolutionKind::Increments ? InIncrementsBy(f) : Analytically();
    case RunButton::Analytic:
      return Analytically();
    case RunButton::Numerical:
      return Euler(f) ? QCoreApplication::translate("Journal", "Эйлер")
                      : QCoreApplication::translate("Journal", "Рунге-Кутта");
    case RunButton::Increments:
      return ForcedMass(f) ? InIncrements() : InIncrementsBy(f);
  }
  return {};
}

QString RunProblem(const RunOptions& f, RunButton button) {
  switch (button) {
    case RunButton::Calculate:
    case RunButton::Sweep:
      // The rocket's kind matters only to these two buttons: the motion buttons below say "ракета"
      // whatever kind is selected.
      return f.increment.kind == RocketKind::Fuel
                 ? QCoreApplication::translate("Journal", "ракета")
                 : QCoreApplication::translate("Journal", "безтопливная ракета");
    case RunButton::Analytic:
    case RunButton::Numerical:
    case RunButton::Increments:
      if (!ForcedMass(f)) return QCoreApplication::translate("Journal", "ракета");
      return f.motion.spring ? QCoreApplication::translate("Journal", "масса на пружине")
                             : QCoreApplication::translate("Journal", "масса под силой cos");
  }
  // A button that matches no case gets an empty text, as it does from the other two functions.
  return {};
}
