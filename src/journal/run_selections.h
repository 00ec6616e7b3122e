#pragma once

#include <QString>

#include "common/run_recorder.h"
#include "increment/increment_selections.h"
#include "motion/motion_observer.h"
#include "sweep/sweep_inputs.h"

// The window's selections that decide a run, read once from the Form into the layers' own
// enums.
struct RunOptions {
  IncrementSelections increment;  // the increment calculation's, and the sweeps'
  MotionSelections motion;        // the part-two column's
  SweepKind sweep = SweepKind::Time;
};

RunOptions ReadRunOptions(const Form& form);

// The selections that decide a run of the button, as "name: choice; …".
QString RunSelections(const RunOptions& options, RunButton button);

// How the run solves its problem, in a word or two: "Эйлер", "Рунге-Кутта", "аналитически",
// "в приращениях", "в приращениях, импульсный", …
QString RunMethod(const RunOptions& options, RunButton button);

// Which problem the run solves, in a word or two: "ракета", "безтопливная ракета" (the increment
// and the sweeps), "масса на пружине", "масса под силой cos".
QString RunProblem(const RunOptions& options, RunButton button);
