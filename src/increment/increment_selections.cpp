/*
 * Turns the window's option controls into the enumerations the increment calculation branches on.
 * One overload builds the selections; the other calls it and copies them into existing inputs.
 */
#include "increment_selections.h"

#include "common/form.h"

IncrementSelections ReadIncrementSelections(const Form& form) {
  IncrementSelections s;
  s.kind = form.IsSelected(Control::Option1) ? RocketKind::Fuel : RocketKind::FuelLess;
  s.solution =
      form.IsSelected(Control::Option11) ? SolutionKind::Increments : SolutionKind::Analytic;
  s.given =
      form.IsSelected(Control::Option16) ? GivenQuantity::SpeedsGiven : GivenQuantity::TimeGiven;
  // Energy is the fallback: it results whenever none of Option3, Option4 and Option8 is selected.
  s.approach = form.IsSelected(Control::Option3)   ? BalanceApproach::Impulse
               : form.IsSelected(Control::Option4) ? BalanceApproach::Force
               : form.IsSelected(Control::Option8) ? BalanceApproach::Power
                                                   : BalanceApproach::Energy;
  s.withDrag = form.IsChecked(Control::Check2);
  return s;
}

void ReadIncrementSelections(const Form& form, IncrementInputs& in) {
  const IncrementSelections s = ReadIncrementSelections(form);
  // Only the five options are overwritten; numbers already read into the inputs stay.
  in.kind = s.kind;
  in.solution = s.solution;
  in.given = s.given;
  in.approach = s.approach;
  in.withDrag = s.withDrag;
}
