#include "journal_recorder.h"

#include <cstdint>
#include <cstring>

#include <QCoreApplication>

#include "analysis/divergence.h"
#include "common/failures.h"
#include "common/messages.h"
#include "common/number_forms.h"
#include "motion/burn_out_time.h"
#include "motion/motion_problem.h"
#include "motion/time_grid.h"
#include "problem_text.h"
#include "run_ending.h"
#include "run_selections.h"
#include "sweep/sweep_inputs.h"

struct JournalRecorder::OpenRun {
  RunRecord record;
  int depth = 1;
  int yieldLevel = 0;
  QElapsedTimer timer;
  RunSide side;                   // worked out by the worker; complete once settled
  std::optional<QString> ending;  // the message that ended the run
  bool finished = false;
  bool windowClosed = false;
  std::optional<QString> lastMessage;
  std::array<double, 4> last{};
  bool burnedOut = false;
  bool problemRead = false;
  bool timeRun = false;            // its steps are in time: T, S, V, F
  std::optional<double> stepToTk;  // Tk, for a run whose T grows by its step until it gets there
  std::optional<double>
      compareUntil;           // s: the steps after the one that reaches it are not compared
  bool pastCompared = false;  // a step has reached compareUntil
};

namespace {

// The key holds the exact bits of each quantity, four code units a number: cheaper to build than
// their decimal texts, and equal exactly where those are.
class ProblemKey {
 public:
  explicit ProblemKey(const QString& selections) : key_(selections) {
    // Room for the selections, the bar and ten numbers; the keys below append eight, 32 code
    // units, so the text does not grow again.
    key_.reserve(selections.size() + 1 + 4 * 10);
    key_.append(QChar(u'|'));
  }
  ProblemKey& operator<<(double value) {
    std::uint64_t bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    // Lowest 16 bits first: 1.0, whose bits are 3FF0000000000000 in hex, gives the units 0, 0, 0
    // and 3FF0.
    for (int i = 0; i < 4; ++i) key_.append(QChar(static_cast<char16_t>(bits >> (16 * i))));
    return *this;
  }
  QString Text() && { return std::move(key_); }

 private:
  QString key_;
};

// The step stays out of the key, because the journal adds it itself when it looks for the same
// problem at twice the step.
QString MotionKey(const QString& selections, const MotionProblem& p) {
  ProblemKey key(selections);
  key << p.m1.Value() << p.Vgo.Value() << p.P.Value() << p.w.Value() << p.C.Value()
      << (p.spring ? 1.0 : 0.0) << p.Vn.Value() << p.Tk.Value();
  return std::move(key).Text();
}

QString SweepKey(const QString& selections, const SweepInputs& in) {
  ProblemKey key(selections);
  key << in.m1 << in.V1 << in.V2 << in.Vgo << in.P << in.Vn << in.Vk << in.k;
  return std::move(key).Text();
}

// About how many steps of `step` a run from 0 to Tk makes; 0 where that is no count.
std::size_t ExpectedSteps(double Tk, double step) {
  const double steps = Tk / step;
  // Written so that NaN fails as well; the bounds also keep the cast within range. Tk = 10 with a
  // step of 0.5 gives 20 + 1 = 21.
  if (!(steps >= 1 && steps < 1e9)) return 0;
  return static_cast<std::size_t>(steps) + 1;
}

QStringList SpeedColumns(const QString& speed) {
  return {QCoreApplication::translate("Journal", "%1 (м/с)").arg(speed),
          QCoreApplication::translate("Journal", "кпд (доля)"),
          QCoreApplication::translate("Journal", "t (с)"),
          QCoreApplication::translate("Journal", "F (Н)")};
}

}  // namespace

JournalRecorder::JournalRecorder(Form& form, Sink sink) : form_(form), sink_(std::move(sink)) {}

JournalRecorder::~JournalRecorder() = default;

// The innermost open run, or null when none is open; the event methods then do nothing.
JournalRecorder::OpenRun* JournalRecorder::Top() {
  return open_.empty() ? nullptr : open_.back().get();
}

void JournalRecorder::Begin(RunButton button) {
  if (OpenRun* top = Top(); top && top->yieldLevel == yieldLevel_) {
    ++top->depth;
    return;
  }
  auto run = std::make_unique<OpenRun>();
  run->yieldLevel = yieldLevel_;
  run->timer.start();
  run->record.started = QDateTime::currentDateTime();
  run->record.button = button;
  const RunOptions options = ReadRunOptions(form_);
  run->record.selections = RunSelections(options, button);
  run->record.method = RunMethod(options, button);
  run->record.problemName = RunProblem(options, button);
  run->side.samples = SampleStore();
  open_.push_back(std::move(run));
}

void JournalRecorder::MotionProblemRead(const MotionProblem& problem, double step) {
  OpenRun* run = Top();
  if (!run) return;
  RunRecord& r = run->record;
  const bool comparable = ProblemRead(*run);
  r.step = step;
  r.problemKey = MotionKey(r.selections, problem);
  r.problem = MotionProblemText(problem);
  r.sampleColumns = TimeSampleColumns();
  if (problem.equation == EquationKind::ForcedMass && problem.spring) {
    r.spring = SpringEnergy{problem.m1.Value(), problem.C.Value()};
  }
  run->timeRun = true;
  // Euler and Runge-Kutta add the typed step to T until it reaches Tk; the other runs count the
  // steps of a grid.
  if (r.button == RunButton::Numerical) run->stepToTk = problem.Tk.Value();
  // The mass under the cosine force runs to Tk; the rocket mostly burns out long before, and its
  // samples grow as they come. No step of the run has been handed over yet, so no worker touches
  // its samples.
  if (r.steps == 0 && problem.equation == EquationKind::ForcedMass) {
    run->side.samples.Expect(ExpectedSteps(problem.Tk.Value(), step));
  }
  // "аналитически" is the closed form itself.
  if (r.button != RunButton::Numerical && r.button != RunButton::Increments) return;
  if (!comparable) return;
  SettleSide(*run);
  if (r.button == RunButton::Numerical) {
    run->side.reference = MotionClosedForm(problem, problem.equation, problem.spring);
  } else {
    run->side.reference = MotionClosedForm(problem, EquationKind::ForcedMass, problem.spring);
  }
  if (run->side.reference) r.reference = ReferenceState::Compared;
  // Euler and Runge-Kutta go on past the rocket's burn-out to Tk, where its closed form soon has
  // no value: they are compared up to the burn-out, step for step as the study compares them.
  if (r.button == RunButton::Numerical && problem.equation == EquationKind::Rocket) {
    const std::optional<double> burnOut = BurnOutTime(problem);
    if (burnOut && *burnOut < problem.Tk.Value()) {
      run->compareUntil = burnOut;
      r.comparedOnly = ComparedSpan{*burnOut, 0};
    }
  }
}

void JournalRecorder::SweepInputsRead(const SweepInputs& in) {
  OpenRun* run = Top();
  if (!run) return;
  RunRecord& r = run->record;
  const bool comparable = ProblemRead(*run);
  if (in.StepsPerUnit != 0) r.step = 1.0 / in.StepsPerUnit;
  r.problemKey = SweepKey(r.selections, in);
  const RunOptions options = ReadRunOptions(form_);
  const IncrementSelections& increment = options.increment;
  if (options.sweep == SweepKind::ExhaustSpeed) {
    r.sampleColumns = SpeedColumns(QStringLiteral("Vgo"));
  } else if (options.sweep == SweepKind::MeanSpeed) {
    r.sampleColumns = SpeedColumns(QStringLiteral("Vsr"));
  } else {
    r.sampleColumns = TimeSampleColumns();
    run->timeRun = true;
  }
  const bool fuel = increment.kind == RocketKind::Fuel;
  r.problem = SweepProblemText(in, options.sweep, fuel, increment.withDrag);
  const bool fuelRocketInIncrements = options.sweep == SweepKind::Time &&
                                      increment.solution == SolutionKind::Increments && fuel &&
                                      !increment.withDrag;
  if (!fuelRocketInIncrements || !comparable) return;
  SettleSide(*run);
  try {
    run->side.reference = FuelRocketClosedForm(in, kStoredE);
    r.reference = ReferenceState::Compared;
  } catch (const ArithmeticFailure&) {
    r.reference = ReferenceState::Unavailable;
    r.referenceNote = QCoreApplication::translate(
        "Journal", "нет точного решения: mg1 = 2·P / Vgo² не вычисляется");
  }
}

void JournalRecorder::Step(const std::array<double, 4>& values, bool time) {
  OpenRun* run = Top();
  if (!run) return;
  RunRecord& r = run->record;
  ++r.steps;
  run->last = values;
  const bool compared = time && r.reference == ReferenceState::Compared && !run->pastCompared;
  worker_.Add(run->side, compared, values);
  if (compared && run->compareUntil) {
    ++r.comparedOnly->steps;
    run->pastCompared = !BeforeEndTime(Real(values[0]), Real(*run->compareUntil));
  }
}

// Waits for the worker, then turns a time at which the closed form gave no value into the record's
// note.
void JournalRecorder::SettleSide(OpenRun& run) {
  worker_.Settle(run.side);
  if (!run.side.failedAt) return;
  const double T = *run.side.failedAt;
  // Taken once: Close settles again, and a failure left here would then overwrite the note
  // ProblemRead writes about a changed problem.
  run.side.failedAt.reset();
  RunRecord& r = run.record;
  r.reference = ReferenceState::Unavailable;
  r.referenceNote = QCoreApplication::translate("Journal", "нет точного решения при T = %1: %2")
                        .arg(ShortNumber(T), run.side.reference.WhyNot(T));
}

bool JournalRecorder::ProblemRead(OpenRun& run) {
  if (!run.problemRead) {
    run.problemRead = true;
    return true;
  }
  // The steps so far were set against the first problem's closed form, the next ones would be
  // set against another's: errors of two problems are no error of either.
  SettleSide(run);
  run.record.reference = ReferenceState::Unavailable;
  run.record.referenceNote =
      QCoreApplication::translate("Journal", "не сравнено: задача сменилась во время расчета");
  return false;
}

void JournalRecorder::TimeStep(double T, double S, double V, double F) { Step({T, S, V, F}, true); }

void JournalRecorder::SpeedStep(double speed, double kpd, double t, double F) {
  Step({speed, kpd, t, F}, false);
}

void JournalRecorder::EndsWith(const QString& message) {
  if (OpenRun* run = Top()) run->ending = message;
}

void JournalRecorder::Finished() {
  if (OpenRun* run = Top()) run->finished = true;
}

void JournalRecorder::BurnedOut() {
  if (OpenRun* run = Top()) run->burnedOut = true;
}

// Counts equal texts in the order they first appeared: A, B, A gives A twice and B once. The last
// message is set before the search, so a repeated one counts as the latest too.
void JournalRecorder::NoteMessage(const QString& text) {
  OpenRun* run = Top();
  if (!run) return;
  run->lastMessage = text;
  auto& messages = run->record.messages;
  for (auto& [shown, count] : messages) {
    if (shown == text) {
      ++count;
      return;
    }
  }
  messages.emplace_back(text, 1);
}

// Marks every open run, not just the top one, because the runs below it end later and must still
// know.
void JournalRecorder::NoteWindowClosed() {
  for (auto& run : open_) run->windowClosed = true;
}

void JournalRecorder::End(bool windowClosed) {
  OpenRun* run = Top();
  if (!run || --run->depth > 0) return;
  // The run leaves the stack before the sink is called, so a sink that comes back to the recorder
  // does not meet a run already closed.
  RunRecord record = Close(*run, windowClosed || run->windowClosed);
  open_.pop_back();
  if (sink_) sink_(std::move(record));
}

// Settling comes first: until then the samples, the errors and the reference state may lack the
// latest steps.
RunRecord JournalRecorder::Close(OpenRun& run, bool windowClosed) {
  SettleSide(run);
  run.side.samples.FitToKept();
  RunRecord r = std::move(run.record);
  r.samples = std::move(run.side.samples);
  r.errors = run.side.errors;
  if (r.HasErrors()) r.closedForm = run.side.reference;
  r.wallSeconds = run.timer.nsecsElapsed() / 1e9;

  // The record has been moved out of the run by now, so Ending takes it separately.
  const RunEnding ending = Ending(run, r, windowClosed);
  r.ending = ending.text;
  r.endedByItself = ending.byItself;
  // Only a run that got to its own end is judged: a largest S error of 12 against a largest exact
  // S of 10 diverges.
  r.diverges = r.endedByItself && r.HasErrors() && Diverges(r.errors);
  if (r.diverges) r.ending = DivergesEnding();
  // Decided by the text of the ending, so it must follow the replacement above.
  r.completed = r.ending == CompletedEnding();

  const WindowValues& values = form_.Values();

  if (r.button == RunButton::Calculate) {
    // A calculation that fails part way stores only the values it reached, and the window keeps
    // older ones for the rest.
    if (r.completed) {
      r.finalValues = {{QCoreApplication::translate("Journal", "t, с"), values.t},
                       {QCoreApplication::translate("Journal", "mg, кг"), values.mg},
                       {QStringLiteral("кпд, %"), 100 * values.kpd}};
    }
  } else if (r.steps > 0) {
    // A run with steps but no columns, its problem never read, falls to the time values below.
    const bool bySpeed = !r.sampleColumns.isEmpty() && !run.timeRun;
    if (bySpeed) {
      r.finalValues = {{QStringLiteral("КПДmax, %"), 100 * values.kpdMax},
                       {QCoreApplication::translate("Journal", "V при КПДmax, м/с"), values.Vmax}};
    } else {
      r.finalValues = {{QCoreApplication::translate("Journal", "T, с"), run.last[0]},
                       {QCoreApplication::translate("Journal", "S, м"), run.last[1]},
                       {QCoreApplication::translate("Journal", "V, м/с"), run.last[2]},
                       {QCoreApplication::translate("Journal", "F, Н"), run.last[3]}};
    }
  }
  return r;
}

// The first cause that applies wins: a closed window, an ending message, burn-out, a requested
// stop, and otherwise completion. A message merely shown counts only while the run has not
// reported Finished; one given to EndsWith counts regardless.
JournalRecorder::RunEnding JournalRecorder::Ending(const OpenRun& run, const RunRecord& r,
                                                   bool windowClosed) const {
  // The time the run had reached: that of its last step, 0 before the first.
  const double T = r.steps > 0 ? run.last[0] : 0;
  // Adds why T could not get to Tk, where there is such a reason. Only Numerical runs have
  // stepToTk set, so other endings stay as they are.
  const auto withReason = [&](QString ending, const QString& joint) {
    if (run.stepToTk && r.step) {
      if (const auto why = WhyRunCannotEnd(T, *r.step, *run.stepToTk)) ending += joint + *why;
    }
    return ending;
  };
  if (windowClosed) return {withReason(WindowClosedEnding(), QStringLiteral("; "))};
  // Every message outside a sweep ends its run.
  const std::optional<QString> message = run.ending      ? run.ending
                                         : !run.finished ? run.lastMessage
                                                         : std::nullopt;
  if (message) {
    // In a time run the general error text gives way to one naming the time reached; in a sweep
    // over speed the first value is no time, so the message stays.
    return {*message == messages::SolutionError() && run.timeRun ? SolutionErrorEnding(T)
                                                                 : *message};
  }
  if (run.burnedOut) return {BurnOutEnding(T), true};
  // A single calculation ignores the flag, which RunIncrementCalculation itself sets to end a
  // sweep.
  const bool stopped = r.button != RunButton::Calculate && form_.Values().StopRequested == 1;
  if (stopped) return {withReason(StoppedEnding(), QStringLiteral(": "))};
  return {CompletedEnding(), true};
}
