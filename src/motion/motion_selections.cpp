/*
 * Turns the window's option buttons and check boxes into the values the solution loops take. Each
 * two-way choice tests just one button, so with that one not selected the result is the rocket
 * equation or the Runge-Kutta method.
 */
#include "motion_selections.h"

#include "common/form.h"

EquationKind SelectedEquation(const Form& form) {
  return form.IsSelected(Control::Option22) ? EquationKind::ForcedMass : EquationKind::Rocket;
}

NumericalMethod SelectedMethod(const Form& form) {
  return form.IsSelected(Control::Option23) ? NumericalMethod::Euler : NumericalMethod::RungeKutta;
}

bool SpringSelected(const Form& form) { return form.IsChecked(Control::Check3); }

MotionSelections ReadMotionSelections(const Form& form) {
  MotionSelections selections;
  selections.equation = SelectedEquation(form);
  selections.method = SelectedMethod(form);
  selections.spring = SpringSelected(form);
  selections.fuelRocket = form.IsSelected(Control::Option1);
  return selections;
}
