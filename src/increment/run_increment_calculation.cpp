#include "run_increment_calculation.h"

#include "common/form.h"
#include "common/messages.h"
#include "common/run_recorder.h"
#include "common/run_trapped.h"
#include "compute_balance.h"
#include "increment_selections.h"
#include "solve_increment.h"

namespace {

// Reads the six boxes in order, keeping each value in the window as soon as it is read, and the
// selected options. Throws Failure at the first box that does not read, or when P in W overflows.
IncrementInputs ReadInputs(Form& form) {
  WindowValues& values = form.Values();
  IncrementInputs in;
  values.m1 = in.m1 = ReadBox(form, Control::Text1);
  values.Vgo = in.Vgo = ReadBox(form, Control::Text2);
  values.V1 = in.V1 = ReadBox(form, Control::Text3);
  values.V2 = in.V2 = ReadBox(form, Control::Text4);
  values.P = in.P = (Real(ReadBox(form, Control::Text11)) * 1000).Value();  // kW to W
  values.t = in.t = ReadBox(form, Control::Text7);
  in.k = values.k;
  in.e = values.e;

  ReadIncrementSelections(form, in);
  return in;
}

void StoreIfReached(double& value, double field) {
  if (Reached(field)) value = field;
}

// Each field holds the last value the calculation gave its quantity, so storing the fields
// reached leaves the window-level values as storing each one the moment it was computed would.
// The boxes: mg1 as soon as it is known, then the computed t, or the computed V2.
void ShowIncrement(Form& form, const IncrementInputs& in, const IncrementResults& r) {
  WindowValues& values = form.Values();
  StoreIfReached(values.dV, r.dV);
  StoreIfReached(values.Vsr, r.Vsr);
  StoreIfReached(values.Vg, r.Vg);
  StoreIfReached(values.mg1, r.mg1);
  StoreIfReached(values.t, r.t);
  StoreIfReached(values.V2, r.V2);

  if (Reached(r.mg1)) WriteBox(form, Control::Text5, r.mg1);
  if (in.given == GivenQuantity::SpeedsGiven) {
    // Text7 is the last step of this branch: shown only when t is final (with the drag, the
    // value of the approach alone is stored first and may be all there is).
    if (r.outcome == IncrementOutcome::Completed) WriteBox(form, Control::Text7, r.t);
  } else if (Reached(r.V2)) {
    WriteBox(form, Control::Text4, r.V2);
  }
}

// Replays the balance step by step, storing values and writing boxes, and stops for good at the
// first step whose value the calculation did not reach.
class BalanceWriter {
 public:
  explicit BalanceWriter(Form& form) : form_(form) {}

  void Store(double& value, double field) {
    if (Go(field)) value = field;
  }
  void Show(Control box, double field) {
    if (Go(field)) WriteBox(form_, box, field);
  }
  void StoreAndShow(double& value, Control box, double field) {
    Store(value, field);
    Show(box, field);
  }

 private:
  bool Go(double field) {
    going_ = going_ && Reached(field);
    return going_;
  }

  Form& form_;
  bool going_ = true;
};

void ShowBalance(Form& form, const BalanceResults& b) {
  WindowValues& values = form.Values();
  BalanceWriter w(form);
  w.Store(values.mg, b.mg);
  w.Show(Control::Text8, b.mgCut);
  w.Store(values.Er1, b.Er1);
  w.Store(values.Er2, b.Er2);
  w.Store(values.Eg1, b.Eg1);
  w.Store(values.Eg2, b.Eg2);
  w.Show(Control::Text24, b.Er1);
  w.Show(Control::Text25, b.Er2);
  w.StoreAndShow(values.dEr, Control::Text27, b.dEr);
  w.Show(Control::Text28, b.Eg1);
  w.Show(Control::Text14, b.Eg2);
  w.Show(Control::Text17, b.dEg);
  w.Show(Control::Text15, b.energySum);
  w.Store(values.kpd, b.efficiency);
  w.Show(Control::Text10, b.efficiencyPercent);
  w.Show(Control::Text23, b.work);
  w.Show(Control::Text18, b.Fgo);
  w.StoreAndShow(values.Fg, Control::Text38, b.Fg);
  w.StoreAndShow(values.F, Control::Text16, b.F);
  w.StoreAndShow(values.A[1], Control::Text13, b.Ir1);
  w.StoreAndShow(values.A[2], Control::Text12, b.Ir2);
  w.Show(Control::Text19, b.dIr);
  w.Show(Control::Text34, b.Ig1);  // "0" for the fuel-less rocket
  w.Show(Control::Text22, b.Ig2);
}

}  // namespace

void RunIncrementCalculation(Form& form) {
  const JournalRun journal(form, RunButton::Calculate);
  IncrementInputs inputs;
  if (!RunTrapped(form, messages::InputError, [&] { inputs = ReadInputs(form); })) return;

  const IncrementResults increment = SolveIncrement(inputs);
  ShowIncrement(form, inputs, increment);
  switch (increment.outcome) {
    case IncrementOutcome::Completed:
      break;
    case IncrementOutcome::NoUniqueSolution:
      form.ShowMessage(messages::NoUniqueSolution());
      RecordEndingMessage(form, messages::NoUniqueSolution());
      form.Values().StopRequested = 1;  // a sweep running this ends after the point
      return;
    case IncrementOutcome::SolutionError:
      form.ShowMessage(messages::SolutionError());
      return;
    case IncrementOutcome::Skipped:
      return;
  }

  const BalanceResults balance = ComputeBalance(inputs, increment);
  ShowBalance(form, balance);
  if (!balance.completed) form.ShowMessage(messages::SolutionError());
}
