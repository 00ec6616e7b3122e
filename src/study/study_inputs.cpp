/*
 * Reads and checks what a study runs. Failures thrown by the readers pass straight to the caller;
 * inputs that come back have a step and an end time above 0.
 */
#include "study_inputs.h"

#include <cmath>

#include "common/failures.h"
#include "motion/burn_out_time.h"
#include "motion/motion_selections.h"
#include "motion/read_motion_problem.h"
#include "sweep/read_sweep_inputs.h"

// Scales by a power of two: h = 0.2 and j = 3 give 0.025.
double StudyInputs::NominalStep(int j) const { return std::ldexp(LargestStep(), -j); }

StudyInputs ReadStudyInputs(const Form& form, int halvings) {
  if (halvings < kFewestHalvings || halvings > kMostHalvings) {
    throw InputFailure("halvings out of range");
  }
  StudyInputs in;
  in.halvings = halvings;
  in.numerical = ReadMotionProblem(form, MotionButton::Numerical).problem;
  in.increments = ReadMotionProblem(form, MotionButton::Increments).problem;
  in.selections = ReadMotionSelections(form);
  // The values read are dropped; the call matters for the failure it throws when the sweep's boxes
  // cannot be read.
  if (in.selections.equation == EquationKind::Rocket) ReadSweepInputs(form);
  if (!(in.numerical.step > 0) || !(in.numerical.Tk > 0)) {
    throw InputFailure("the study needs a step and an end time above 0");
  }
  if (in.selections.equation == EquationKind::Rocket) {
    const std::optional<double> burnOut = BurnOutTime(in.numerical);
    // With Tk = 10 a burn-out at 8 is kept and EndTime() gives 8; one at 10 or 12 is dropped and
    // Tk holds.
    if (burnOut && *burnOut < in.numerical.Tk.Value()) in.burnOut = burnOut;
  }
  in.form = TakeSnapshot(form);
  return in;
}

std::optional<SpringEnergy> SpringEnergyOf(const StudyInputs& in) {
  if (in.selections.equation != EquationKind::ForcedMass || !in.selections.spring) {
    return std::nullopt;
  }
  return SpringEnergy{in.numerical.m1.Value(), in.numerical.C.Value()};
}
