/*
 * Connects a running solution to the window: each sample is recorded and then plotted, while the
 * selections and stop flag are read from the form anew on every call.
 */
#include "window_motion_observer.h"

#include "common/form.h"
#include "common/run_recorder.h"
#include "motion_selections.h"
#include "plot_motion_sample.h"

MotionSelections WindowMotionObserver::Selections() { return ReadMotionSelections(form_); }

void WindowMotionObserver::Sample(std::int64_t, const MotionSample& sample) {
  RecordMotionSample(form_, sample);
  PlotMotionSample(form_, sample, scales_, shape_);
}

bool WindowMotionObserver::StopRequested() { return form_.Values().StopRequested == 1; }

bool WindowMotionObserver::Yield() { return form_.Yield() >= 1; }

void WindowMotionObserver::End(RunEnd end) {
  // Ends other than burn-out leave no record here.
  if (end == RunEnd::BurnOut) RecordBurnOut(form_);
}
