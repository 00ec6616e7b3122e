#include "run_selections.h"

#include <QCoreApplication>
#include <QStringList>

namespace {

// The journal's words for the choices of the window, in the language of the interface.
QString Tr(const char* text) { return QCoreApplication::translate("Journal", text); }

// name: marked for translation where it is written.
QString Choice(const char* name, const QString& choice) {
  return Tr(name) + QStringLiteral(": ") + choice;
}

QString RocketKind(const Form& f) {
  return Choice(QT_TRANSLATE_NOOP("Journal", "ракета"),
                f.IsSelected(Control::Option1)
                    ? QCoreApplication::translate("Journal", "топливная")
                    : QCoreApplication::translate("Journal", "безтопливная"));
}
QString Solution(const Form& f) {
  return Choice(QT_TRANSLATE_NOOP("Journal", "решение"),
                f.IsSelected(Control::Option11)
                    ? QCoreApplication::translate("Journal", "численное")
                    : QCoreApplication::translate("Journal", "аналитическое"));
}
QString Given(const Form& f) {
  return Choice(QT_TRANSLATE_NOOP("Journal", "задано"),
                f.IsSelected(Control::Option16) ? QCoreApplication::translate("Journal", "V1 и V2")
                                                : QStringLiteral("t"));
}
QString ApproachName(const Form& f) {
  return f.IsSelected(Control::Option3) ? QCoreApplication::translate("Journal", "импульсный")
         : f.IsSelected(Control::Option4) ? QCoreApplication::translate("Journal", "силовой")
         : f.IsSelected(Control::Option8)
             ? QCoreApplication::translate("Journal", "мощностной")
             : QCoreApplication::translate("Journal", "энергетический");
}
QString Approach(const Form& f) {
  return Choice(QT_TRANSLATE_NOOP("Journal", "подход"), ApproachName(f));
}
QString Drag(const Form& f) {
  return Choice(QT_TRANSLATE_NOOP("Journal", "сопротивление"),
                f.IsChecked(Control::Check2) ? QCoreApplication::translate("Journal", "да")
                                             : QCoreApplication::translate("Journal", "нет"));
}
QString SweepKind(const Form& f) {
  const QString kind = f.IsSelected(Control::Option7)    ? QStringLiteral("Vgo")
                       : f.IsSelected(Control::Option13) ? QStringLiteral("Vsr")
                                                         : QStringLiteral("T");
  return Choice(QT_TRANSLATE_NOOP("Journal", "развертка по"), kind);
}
bool ForcedMass(const Form& f) { return f.IsSelected(Control::Option22); }
QString Equation(const Form& f) {
  return Choice(QT_TRANSLATE_NOOP("Journal", "уравнение"),
                ForcedMass(f) ? QCoreApplication::translate("Journal", "масса под силой cos(w·T)")
                              : QCoreApplication::translate("Journal", "ракета"));
}
bool Euler(const Form& f) { return f.IsSelected(Control::Option23); }
QString Method(const Form& f) {
  return Choice(QT_TRANSLATE_NOOP("Journal", "метод"),
                Euler(f) ? QCoreApplication::translate("Journal", "Эйлера")
                         : QCoreApplication::translate("Journal", "Рунге-Кутта"));
}
QString InIncrements() { return QCoreApplication::translate("Journal", "в приращениях"); }
QString InIncrementsBy(const Form& f) {
  return InIncrements() + QStringLiteral(", ") + ApproachName(f);
}
QString Analytically() { return QCoreApplication::translate("Journal", "аналитически"); }
QString Spring(const Form& f) {
  return Choice(QT_TRANSLATE_NOOP("Journal", "пружина"),
                f.IsChecked(Control::Check3) ? QCoreApplication::translate("Journal", "да")
                                             : QCoreApplication::translate("Journal", "нет"));
}

}  // namespace

QString RunSelections(const Form& f, RunButton button) {
  QStringList parts;
  switch (button) {
    case RunButton::Calculate:
      parts << RocketKind(f) << Solution(f) << Given(f) << Approach(f) << Drag(f);
      break;
    case RunButton::Sweep:
      parts << SweepKind(f) << RocketKind(f) << Solution(f) << Given(f) << Approach(f) << Drag(f);
      break;
    case RunButton::Analytic:
      parts << Equation(f);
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
        parts << Approach(f) << Drag(f);
      }
      break;
  }
  return parts.join(QStringLiteral("; "));
}

QString RunMethod(const Form& f, RunButton button) {
  switch (button) {
    case RunButton::Calculate:
    case RunButton::Sweep:
      return f.IsSelected(Control::Option11) ? InIncrementsBy(f) : Analytically();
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

QString RunProblem(const Form& f, RunButton button) {
  switch (button) {
    case RunButton::Calculate:
    case RunButton::Sweep:
      return f.IsSelected(Control::Option1)
                 ? QCoreApplication::translate("Journal", "ракета")
                 : QCoreApplication::translate("Journal", "безтопливная ракета");
    case RunButton::Analytic:
    case RunButton::Numerical:
    case RunButton::Increments:
      if (!ForcedMass(f)) return QCoreApplication::translate("Journal", "ракета");
      return f.IsChecked(Control::Check3)
                 ? QCoreApplication::translate("Journal", "масса на пружине")
                 : QCoreApplication::translate("Journal", "масса под силой cos");
  }
  return {};
}
