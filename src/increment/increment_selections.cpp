/*
 * Turns the state of the window's radio buttons and one check box into the enums and the flag of
 * the inputs; the numeric fields are left alone.
 */
#include "increment_selections.h"

#include "common/form.h"

void ReadIncrementSelections(const Form& form, IncrementInputs& in) {
  in.kind = form.IsSelected(Control::Option1) ? RocketKind::Fuel : RocketKind::FuelLess;
  in.solution =
      form.IsSelected(Control::Option11) ? SolutionKind::Increments : SolutionKind::Analytic;
  in.given =
      form.IsSelected(Control::Option16) ? GivenQuantity::SpeedsGiven : GivenQuantity::TimeGiven;
  // Energy is what remains when none of the three options asked about is selected.
  in.approach = form.IsSelected(Control::Option3)   ? BalanceApproach::Impulse
                : form.IsSelected(Control::Option4) ? BalanceApproach::Force
                : form.IsSelected(Control::Option8) ? BalanceApproach::Power
                                                    : BalanceApproach::Energy;
  in.withDrag = form.IsChecked(Control::Check2);
}
