/*
 * Writes the caption that names a run's problem: what moves, a colon, then its values with units,
 * separated by commas. Both public functions gather the values in a fixed order and end in
 * Named(), which joins them. Values that play no part in the problem are left out.
 */
#include "problem_text.h"

#include <QCoreApplication>
#include <QStringList>

#include "common/numbers.h"
#include "motion/motion_problem.h"

namespace {

// text: marked for translation where it is written.
QString Tr(const char* text) { return QCoreApplication::translate("Problem", text); }

QString Value(const char* format, double value) { return Tr(format).arg(FormatNumber(value)); }

QString Named(const QString& problem, const QStringList& values) {
  return Tr(QT_TRANSLATE_NOOP("Problem", "%1: %2")).arg(problem, values.join(QStringLiteral(", ")));
}

QString Rocket(bool fuelRocket) {
  return fuelRocket ? Tr(QT_TRANSLATE_NOOP("Problem", "ракета"))
                    : Tr(QT_TRANSLATE_NOOP("Problem", "безтопливная ракета"));
}

}  // namespace

QString MotionProblemText(const MotionProblem& p) {
  // P is held in watts: 100 W is written as 0.1 kW.
  const double kW = p.P.Value() / 1000;
  QStringList values{Value(QT_TRANSLATE_NOOP("Problem", "m1 = %1 кг"), p.m1.Value()),
                     Value(QT_TRANSLATE_NOOP("Problem", "P = %1 кВт"), kW),
                     Value(QT_TRANSLATE_NOOP("Problem", "Vgo = %1 м/с"), p.Vgo.Value())};
  QString name = Rocket(true);
  if (p.equation == EquationKind::ForcedMass) {
    values << Value(QT_TRANSLATE_NOOP("Problem", "w = %1 рад/с"), p.w.Value());
    // Without a spring C has no part in the problem, so two such runs that differ only in C get
    // one text.
    if (p.spring) values << Value(QT_TRANSLATE_NOOP("Problem", "C = %1 Н/м"), p.C.Value());
    name = p.spring ? Tr(QT_TRANSLATE_NOOP("Problem", "масса на пружине"))
                    : Tr(QT_TRANSLATE_NOOP("Problem", "масса под силой cos(w·T)"));
  }
  values << Value(QT_TRANSLATE_NOOP("Problem", "Vn = %1 м/с"), p.Vn.Value())
         << Value(QT_TRANSLATE_NOOP("Problem", "Tk = %1 с"), p.Tk.Value());
  return Named(name, values);
}

QString SweepProblemText(const SweepInputs& in, SweepKind kind, bool fuelRocket, bool drag) {
  QStringList values{Value(QT_TRANSLATE_NOOP("Problem", "m1 = %1 кг"), in.m1),
                     Value(QT_TRANSLATE_NOOP("Problem", "P = %1 кВт"), in.P / 1000)};
  switch (kind) {
    case SweepKind::Time:
      // The fields change meaning with the kind: here Vk is written as the time Tk, while in the
      // other two kinds Vn and Vk bound the swept speed.
      values << Value(QT_TRANSLATE_NOOP("Problem", "Vgo = %1 м/с"), in.Vgo)
             << Value(QT_TRANSLATE_NOOP("Problem", "Vn = %1 м/с"), in.Vn)
             << Value(QT_TRANSLATE_NOOP("Problem", "Tk = %1 с"), in.Vk);
      break;
    case SweepKind::ExhaustSpeed:
      values << Value(QT_TRANSLATE_NOOP("Problem", "V1 = %1 м/с"), in.V1)
             << Value(QT_TRANSLATE_NOOP("Problem", "V2 = %1 м/с"), in.V2)
             << Tr(QT_TRANSLATE_NOOP("Problem", "Vgo от %1 до %2 м/с"))
                    .arg(FormatNumber(in.Vn), FormatNumber(in.Vk));
      break;
    case SweepKind::MeanSpeed:
      // V2 follows V1 at the fixed distance dV: V1 from 10 to 50 with dV = 5 means V2 from 15 to
      // 55.
      values << Value(QT_TRANSLATE_NOOP("Problem", "Vgo = %1 м/с"), in.Vgo)
             << Tr(QT_TRANSLATE_NOOP("Problem", "V1 от %1 до %2 м/с"))
                    .arg(FormatNumber(in.Vn), FormatNumber(in.Vk))
             << Value(QT_TRANSLATE_NOOP("Problem", "V2 − V1 = %1 м/с"), in.dV);
      break;
  }
  // Up to here a time sweep lists the same values in the same order as MotionProblemText() does
  // for the rocket; a change to one order must be made in both.
  if (drag) values << Value(QT_TRANSLATE_NOOP("Problem", "k = %1 Н·с/м"), in.k);
  return Named(Rocket(fuelRocket), values);
}
