/*
 * Keeps the window's formula captions in step with the selected options, prepares the canvas, and
 * flags a run to stop. The functions work through the Form they are given; RequestStop only leaves
 * a flag in its Values for the running loop to find.
 */
#include "window_handlers.h"

#include <QCoreApplication>

#include "common/form.h"
#include "increment/increment_selections.h"

void Load(Form& form) {
  // ClearCanvas erases the grid as well, so the grid has to be drawn after it.
  form.Picture2().ClearCanvas();
  form.Picture2().DrawGrid();
  form.Values().e = kStoredE;
}

void ShowFormulaLabels(Form& form) {
  const bool fuel = ReadIncrementSelections(form).kind == RocketKind::Fuel;
  struct Formula {
    Control label;
    const char* fuelRocket;
    const char* fuelLessRocket;
  };
  static const Formula formulas[] = {
      {Control::Label17, "Er1=(m1-mg)*V1^2/2", "Er1=m1*V1^2/2"},
      {Control::Label18, "Er2=(m1-mg)*V2^2/2", "Er2=m1*V2^2/2"},
      {Control::Label2, "Eg1=mg*V1^2/2", "Eg1=mg*0^2/2"},
      {Control::Label8, "F=(m1-mg/2)*dV/t", "F=m1*dV/t"},
      {Control::Label13, "Ir2=(m1-mg)*V2", "Ir2=m1*V2"},
      {Control::Label43, "Ig1=mg*V1", "Ig1=mg*0"},
  };
  for (const Formula& formula : formulas) {
    form.SetCaption(formula.label,
                    QString::fromUtf8(fuel ? formula.fuelRocket : formula.fuelLessRocket));
  }
  // Label25 stays out of the table because it depends on the solution kind too, and its analytical
  // captions are translated afresh at each call.
  if (form.IsSelected(Control::Option11)) {
    // A formula, the same in every language.
    form.SetCaption(Control::Label25, QStringLiteral("кпд%=dEr/(P*t+Eg1)"));
  } else {
    form.SetCaption(Control::Label25, fuel ? QCoreApplication::translate("Form1", "по Циолковскому")
                                           : QCoreApplication::translate("Form1", "нет формулы"));
  }
}

void RequestStop(Form& form) { form.Values().StopRequested = 1; }

void ClearPicture(Form& form) {
  form.Picture2().ClearCanvas();
  form.Picture2().DrawGrid();
}
