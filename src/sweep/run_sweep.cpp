#include "run_sweep.h"

#include "common/form.h"
#include "common/messages.h"
#include "common/run_recorder.h"
#include "common/run_trapped.h"
#include "read_sweep_inputs.h"
#include "sweep_by_speed.h"
#include "time_sweep.h"

namespace {

// What the increment calculation leaves behind, the largest efficiency, the sums and the stop
// flag start every run at 0.
void ResetRunState(WindowValues& values) {
  values.kpd = 0;
  values.t = 0;
  values.F = 0;
  values.mg = 0;
  values.kpdMax = 0;
  values.Vmax = 0;
  values.Tsum = 0;
  values.Ssum = 0;
  values.StopRequested = 0;
}

// The boxes the sweeps vary get back the values read at the start.
void RestoreInputs(Form& form, const SweepInputs& in) {
  WriteBox(form, Control::Text1, in.m1);
  WriteBox(form, Control::Text3, in.V1);
  WriteBox(form, Control::Text4, in.V2);
  WriteBox(form, Control::Text2, in.Vgo);
}

}  // namespace

void RunSweep(Form& form) {
  const JournalRun journal(form, RunButton::Sweep);
  RunPlotting(form, [&] {
    SweepInputs in;
    if (!RunTrapped(form, messages::InputError, [&] { in = ReadSweepInputs(form); })) {
      RecordEndingMessage(form, messages::InputError());
      return;
    }
    RecordSweepInputs(form, in);
    form.Values().k = in.k;  // the drag of the increment calculation from now on
    ResetRunState(form.Values());

    const bool completed = RunTrapped(form, messages::SolutionError, [&] {
      if (form.IsSelected(Control::Option7) || form.IsSelected(Control::Option13)) {
        const bool byVgo = form.IsSelected(Control::Option7);
        SweepBySpeed(form, in, byVgo ? SweepKind::ExhaustSpeed : SweepKind::MeanSpeed);
      }
      if (form.IsSelected(Control::Option19)) SweepByTime(form, in);
      RestoreInputs(form, in);
    });
    if (completed) {
      RecordFinished(form);
    } else {
      RecordEndingMessage(form, messages::SolutionError());
    }
  });
}
