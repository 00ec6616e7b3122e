#include "run_selections.h"

#include <QStringList>

namespace {

QString Choice(const char* name, const QString& choice) {
  return QString::fromUtf8(name) + QStringLiteral(": ") + choice;
}

QString RocketKind(const Form& f) {
  return Choice("ракета", f.IsSelected(Control::Option1) ? QStringLiteral("топливная")
                                                         : QStringLiteral("безтопливная"));
}
QString Solution(const Form& f) {
  return Choice("решение", f.IsSelected(Control::Option11) ? QStringLiteral("численное")
                                                           : QStringLiteral("аналитическое"));
}
QString Given(const Form& f) {
  return Choice("задано",
                f.IsSelected(Control::Option16) ? QStringLiteral("V1 и V2") : QStringLiteral("t"));
}
QString ApproachName(const Form& f) {
  return f.IsSelected(Control::Option3)   ? QStringLiteral("импульсный")
         : f.IsSelected(Control::Option4) ? QStringLiteral("силовой")
         : f.IsSelected(Control::Option8) ? QStringLiteral("мощностной")
                                          : QStringLiteral("энергетический");
}
QString Approach(const Form& f) { return Choice("подход", ApproachName(f)); }
QString Drag(const Form& f) {
  return Choice("сопротивление",
                f.IsChecked(Control::Check2) ? QStringLiteral("да") : QStringLiteral("нет"));
}
QString SweepKind(const Form& f) {
  const QString kind = f.IsSelected(Control::Option7)    ? QStringLiteral("Vgo")
                       : f.IsSelected(Control::Option13) ? QStringLiteral("Vsr")
                                                         : QStringLiteral("T");
  return Choice("развертка по", kind);
}
bool ForcedMass(const Form& f) { return f.IsSelected(Control::Option22); }
QString Equation(const Form& f) {
  return Choice("уравнение", ForcedMass(f) ? QStringLiteral("масса под силой cos(w·T)")
                                           : QStringLiteral("ракета"));
}
bool Euler(const Form& f) { return f.IsSelected(Control::Option23); }
QString Method(const Form& f) {
  return Choice("метод", Euler(f) ? QStringLiteral("Эйлера") : QStringLiteral("Рунге-Кутта"));
}
QString InIncrements() { return QStringLiteral("в приращениях"); }
QString InIncrementsBy(const Form& f) {
  return InIncrements() + QStringLiteral(", ") + ApproachName(f);
}
QString Analytically() { return QStringLiteral("аналитически"); }
QString Spring(const Form& f) {
  return Choice("пружина",
                f.IsChecked(Control::Check3) ? QStringLiteral("да") : QStringLiteral("нет"));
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
      return Euler(f) ? QStringLiteral("Эйлер") : QStringLiteral("Рунге-Кутта");
    case RunButton::Increments:
      return ForcedMass(f) ? InIncrements() : InIncrementsBy(f);
  }
  return {};
}
