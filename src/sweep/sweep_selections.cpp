/*
 * Tests Option7 first, then Option13; Option19 is never read, so Time is the fallback.
 */
#include "sweep_selections.h"

#include "common/form.h"

SweepKind SelectedSweepKind(const Form& form) {
  return form.IsSelected(Control::Option7)    ? SweepKind::ExhaustSpeed
         : form.IsSelected(Control::Option13) ? SweepKind::MeanSpeed
                                              : SweepKind::Time;
}
