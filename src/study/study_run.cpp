#include "study_run.h"

#include <cmath>
#include <optional>

#include <QCoreApplication>

#include "analysis/curve_points.h"
#include "common/failures.h"
#include "common/form.h"
#include "common/memory_form.h"
#include "common/number_forms.h"
#include "increment/mass_flow.h"
#include "motion/increment_solution.h"
#include "motion/motion_clicks.h"
#include "motion/numerical_solution.h"
#include "motion/time_grid.h"
#include "study_observer.h"
#include "sweep/steps_per_unit.h"
#include "sweep_study_recorder.h"

namespace {

// How a run's loop went, before it is told in words.
struct LoopOutcome {
  bool started = false;  // the loop was entered (a failure before it is one of the set-up)
  bool failed = false;   // "Ошибка решения" or an arithmetic failure
  bool stopped = false;  // it ended at the study's cancel
  bool burnedOut = false;
  QString noReference;  // why the problem has no closed form, where it has none
};

// what: a text marked for translation with %1 where T stands.
QString AtTime(const char* what, double T) {
  return QCoreApplication::translate("Study", what).arg(ShortNumber(T));
}

// Fills in how the run ended and what it measured; of its samples only those its curves need
// are kept.
void Conclude(const StudyInputs& in, StudyRun& run, StepComparison& comparison,
              const LoopOutcome& outcome, const std::atomic<bool>& cancel) {
  run.steps = comparison.Steps();
  run.errors = comparison.Errors();
  run.reference = comparison.Reference();
  run.samples = CurveSamples(SamplesForCurves(comparison.TakeSamples().Samples(), run.reference,
                                              SpringEnergyOf(in), in.EndTime()));
  const double lastT = comparison.Last()[0];
  if (outcome.failed) {
    run.ending = StudyEnding::Failed;
    run.note =
        outcome.started
            ? AtTime(QT_TRANSLATE_NOOP("Study", "ошибка решения при T = %1"), lastT + run.step)
            : QCoreApplication::translate("Study", "ошибка решения до первого шага");
  } else if (outcome.stopped && cancel.load()) {
    run.ending = StudyEnding::Cancelled;
    run.note = QCoreApplication::translate("Study", "отменен");
  } else if (const std::optional<double> T = comparison.FailedAt()) {
    run.ending = StudyEnding::NoExactSolution;
    run.note = AtTime(QT_TRANSLATE_NOOP("Study", "нет точного решения при T = %1"), *T) +
               QStringLiteral(": ") + run.reference.WhyNot(*T);
  } else if (!run.reference) {
    run.ending = StudyEnding::NoExactSolution;
    run.note = outcome.noReference.isEmpty()
                   ? QCoreApplication::translate("Study", "нет точного решения")
                   : outcome.noReference;
  } else if (outcome.burnedOut) {
    run.ending = StudyEnding::BurnedOut;
    run.note = AtTime(QT_TRANSLATE_NOOP("Study", "топливо выгорело при T = %1 с"), lastT);
  } else {
    run.ending = StudyEnding::Completed;
  }
}

// The problem of a run: the end time shared by all methods.
MotionProblem RunProblem(const MotionProblem& read, const StudyInputs& in) {
  MotionProblem problem = read;
  problem.Tk = in.EndTime();
  return problem;
}

// Euler or Runge-Kutta: the loop of "численно методом", at the nominal step.
LoopOutcome RunNumerical(const StudyInputs& in, StudyRun& run, StepComparison& comparison,
                         const std::atomic<bool>& cancel) {
  MotionProblem problem = RunProblem(in.numerical, in);
  problem.step = run.step;
  MotionSelections selections = in.selections;
  selections.method =
      run.method == StudyMethod::Euler ? NumericalMethod::Euler : NumericalMethod::RungeKutta;
  StudyObserver observer(selections, comparison, cancel);
  LoopOutcome outcome;
  try {
    problem.mg1 = MassFlowPerSecond(problem.P, problem.Vgo);
    comparison.SetReference(MotionClosedForm(problem, problem.equation, problem.spring));
    RunNumericalSolution(problem, observer);
  } catch (const Failure&) {
    outcome.failed = true;
  }
  outcome.started = observer.Ended().has_value();
  outcome.stopped = observer.Ended() == RunEnd::Stopped;
  return outcome;
}

// The forced mass in increments: the loop of "в приращениях" on the fixed grid of the step.
LoopOutcome RunForcedMassInIncrements(const StudyInputs& in, StudyRun& run,
                                      StepComparison& comparison, const std::atomic<bool>& cancel) {
  MotionProblem problem = RunProblem(in.increments, in);
  StudyObserver observer(in.selections, comparison, cancel);
  LoopOutcome outcome;
  try {
    const std::int16_t stepsPerSecond = StepsPerUnitOf(run.step);
    const std::int32_t count = StepCount(stepsPerSecond, problem.Tk);
    if (count < 0) throw ArithmeticFailure("negative step count");
    problem.mg1 = MassFlowPerSecond(problem.P, problem.Vgo);
    run.step = GridStep(stepsPerSecond).Value();
    comparison.SetReference(MotionClosedForm(problem, EquationKind::ForcedMass, problem.spring));
    RunIncrementSolution(problem, stepsPerSecond, count, observer);
  } catch (const Failure&) {
    outcome.failed = true;
  }
  outcome.started = observer.Ended().has_value();
  outcome.stopped = observer.Ended() == RunEnd::Stopped;
  outcome.burnedOut = observer.Ended() == RunEnd::BurnOut;
  return outcome;
}

// The rocket in increments: the click of "в приращениях" itself, on a Form without a window
// that starts from the main window's boxes and options with the study's step and end time. Its
// sweep reads the boxes and reports its steps and messages as it would to the journal.
LoopOutcome RunRocketInIncrements(const StudyInputs& in, StudyRun& run, StepComparison& comparison,
                                  const std::atomic<bool>& cancel) {
  MemoryForm form(/*recordDrawing=*/false);
  ApplySnapshot(in.form, form);
  WriteBox(form, Control::Text35, run.step);
  if (in.burnOut) WriteBox(form, Control::Text42, *in.burnOut);
  SweepStudyRecorder recorder(form, comparison);
  form.SetJournal(&recorder);
  form.onYield = [&](long long) {
    if (cancel.load(std::memory_order_relaxed)) form.Values().StopRequested = 1;
  };
  SolveInIncrements(form);

  LoopOutcome outcome;
  outcome.started = recorder.Step().has_value();
  if (recorder.Step()) run.step = *recorder.Step();
  outcome.failed = recorder.Message().has_value();
  const bool shortOfRange = recorder.RangeSteps() && comparison.Steps() < *recorder.RangeSteps();
  outcome.stopped = shortOfRange && form.Values().StopRequested == 1;
  outcome.burnedOut = shortOfRange && !outcome.stopped;
  outcome.noReference = recorder.NoReference();
  return outcome;
}

}  // namespace

StudyRun RunStudyRun(const StudyInputs& in, StudyMethod method, int halving,
                     const std::atomic<bool>& cancel, std::atomic<std::int64_t>& progress) {
  StudyRun run;
  run.method = method;
  run.halving = halving;
  run.step = in.NominalStep(halving);
  StepComparison comparison(progress, kStudySamplesPerRun);
  LoopOutcome outcome;
  try {
    if (method != StudyMethod::Increments) {
      outcome = RunNumerical(in, run, comparison, cancel);
    } else if (in.selections.equation == EquationKind::ForcedMass) {
      outcome = RunForcedMassInIncrements(in, run, comparison, cancel);
    } else {
      outcome = RunRocketInIncrements(in, run, comparison, cancel);
    }
  } catch (const std::bad_alloc&) {
    outcome.failed = true;
  }
  Conclude(in, run, comparison, outcome, cancel);
  return run;
}

std::int64_t ExpectedSteps(const StudyInputs& in, StudyMethod method, int halving) {
  const double h = in.NominalStep(halving);
  const double T = in.EndTime();
  if (method != StudyMethod::Increments) return std::max<std::int64_t>(1, std::llround(T / h));
  try {
    return std::max<std::int64_t>(1, StepCount(StepsPerUnitOf(h), T));
  } catch (const ArithmeticFailure&) {
    return 1;
  }
}
