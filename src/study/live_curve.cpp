#include "live_curve.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <QCoreApplication>

#include "analysis/divergence.h"
#include "common/failures.h"
#include "common/number_forms.h"
#include "increment/mass_flow.h"
#include "motion/closed_form_reference.h"
#include "study_run.h"

namespace {

constexpr double kNoValue = std::numeric_limits<double>::quiet_NaN();

// The closed form is sampled this many times a step of h, within these bounds: enough that the
// exact motion drawn between its samples looks as smooth as the methods' own.
constexpr double kExactSamplesPerStep = 4;
constexpr std::size_t kFewestExactSamples = 1024;

// Every this many samples of the closed form, the cancel is looked at.
constexpr std::size_t kCancelEvery = 256;

// The mass on the spring keeps E = m1·V²/2 + C·S²/2 where the closed form does; the rocket has no
// such energy.
struct Energy {
  bool spring = false;
  double m1 = 0, C = 0;
  double operator()(double S, double V) const {
    return spring ? m1 * V * V / 2 + C * S * S / 2 : kNoValue;
  }
};

Energy EnergyOf(const StudyInputs& in) {
  Energy energy;
  energy.spring = in.selections.equation == EquationKind::ForcedMass && in.selections.spring;
  energy.m1 = in.numerical.m1.Value();
  energy.C = in.numerical.C.Value();
  return energy;
}

// The state every run starts from: T = 0, S = 0, V = Vn; the closed form starts there too.
LiveSample StartSample(const StudyInputs& in, const Energy& energy) {
  const double Vn = in.numerical.Vn.Value();
  return {0, 0, Vn, 0, energy(0, Vn)};
}

// Of n samples, the index of the k-th of `kept` spread evenly from the first to the last.
std::size_t Spread(std::size_t k, std::size_t kept, std::size_t n) {
  if (kept < 2) return n - 1;
  return static_cast<std::size_t>((static_cast<double>(k) * static_cast<double>(n - 1)) /
                                  static_cast<double>(kept - 1));
}

// The error of S against the closed form at each sample, up to the first T where it fails.
void SetErrors(std::vector<LiveSample>& samples, const ClosedFormReference& reference) {
  bool known = static_cast<bool>(reference);
  for (LiveSample& sample : samples) {
    if (known && sample.T > 0) {
      try {
        sample.error = sample.S - reference.At(sample.T).S;
      } catch (const ArithmeticFailure&) {
        known = false;
      }
    }
    if (!known) sample.error = kNoValue;
  }
}

// The journal's words for how a run ended, as the study says them too.
QString Diverging() { return QCoreApplication::translate("Study", "расходится"); }
QString Cancelled() { return QCoreApplication::translate("Study", "отменен"); }
QString BurnedOutAt(double T) {
  return QCoreApplication::translate("Study", "топливо выгорело при T = %1 с").arg(ShortNumber(T));
}

StudyMethod StudyMethodOf(LiveMethod method) {
  switch (method) {
    case LiveMethod::Euler:
      return StudyMethod::Euler;
    case LiveMethod::RungeKutta:
      return StudyMethod::RungeKutta;
    default:
      return StudyMethod::Increments;
  }
}

// How a run ended, in the words of the journal where it has them.
QString EndingOf(const StudyRun& run) {
  switch (run.ending) {
    case StudyEnding::Completed:
      return run.HasErrors() && Diverges(run.errors) ? Diverging() : QString();
    case StudyEnding::Failed:
    case StudyEnding::NoExactSolution:
    case StudyEnding::BurnedOut:
      return run.note;
    case StudyEnding::Cancelled:
      return Cancelled();
  }
  return QString();
}

LiveCurve ApproximateCurve(const StudyInputs& in, LiveMethod method,
                           const std::atomic<bool>& cancel) {
  std::atomic<std::int64_t> progress{0};
  const StudyRun run = RunStudyRun(in, StudyMethodOf(method), 0, cancel, progress);
  LiveCurve curve;
  curve.method = method;
  curve.steps = run.steps;
  curve.step = run.step;
  curve.maxErrorS = run.errors.maxErrorS;
  curve.maxErrorV = run.errors.maxErrorV;
  curve.diverges = run.HasErrors() && Diverges(run.errors);
  curve.ending = EndingOf(run);

  const Energy energy = EnergyOf(in);
  const std::vector<RunSample>& kept = run.samples.Samples();
  const std::size_t room = kLiveSamplesPerCurve - 1;  // the start state takes one
  const std::size_t taken = std::min(kept.size(), room);
  curve.samples.reserve(taken + 1);
  curve.samples.push_back(StartSample(in, energy));
  for (std::size_t k = 0; k < taken; ++k) {
    const std::size_t i = taken == kept.size() ? k : Spread(k, taken, kept.size());
    const auto& [T, S, V, F] = kept[i].values;
    curve.samples.push_back({T, S, V, 0, energy(S, V)});
  }
  SetErrors(curve.samples, run.reference);
  return curve;
}

LiveCurve ExactCurve(const StudyInputs& in, const std::atomic<bool>& cancel) {
  LiveCurve curve;
  curve.method = LiveMethod::Exact;
  const Energy energy = EnergyOf(in);
  curve.samples.push_back(StartSample(in, energy));
  MotionProblem problem = in.numerical;
  ClosedFormReference reference;
  try {
    problem.mg1 = MassFlowPerSecond(problem.P, problem.Vgo);
    reference = MotionClosedForm(problem, in.selections.equation, in.selections.spring);
  } catch (const ArithmeticFailure&) {
    curve.ending = QCoreApplication::translate("LiveModel", "нет точного решения");
    return curve;
  }
  const double end = in.EndTime();
  const double wanted = std::ceil(kExactSamplesPerStep * end / in.LargestStep());
  const std::size_t count = std::clamp<std::size_t>(
      std::isfinite(wanted) ? static_cast<std::size_t>(std::min(wanted, 1e9)) : 0,
      kFewestExactSamples, kLiveSamplesPerCurve - 1);
  curve.samples.reserve(count + 1);
  for (std::size_t i = 1; i <= count; ++i) {
    if (i % kCancelEvery == 0 && cancel.load(std::memory_order_relaxed)) {
      curve.ending = Cancelled();
      return curve;
    }
    const double T = end * static_cast<double>(i) / static_cast<double>(count);
    try {
      const ExactState exact = reference.At(T);
      curve.samples.push_back({T, exact.S, exact.V, 0, energy(exact.S, exact.V)});
    } catch (const ArithmeticFailure&) {
      curve.ending = QCoreApplication::translate("LiveModel", "нет точного решения при T = %1: %2")
                         .arg(ShortNumber(T), reference.WhyNot(T));
      break;
    }
  }
  curve.steps = static_cast<std::int64_t>(curve.samples.size() - 1);
  curve.step = end / static_cast<double>(count);
  return curve;
}

}  // namespace

LiveCurve RunLiveCurve(const StudyInputs& in, LiveMethod method, const std::atomic<bool>& cancel) {
  try {
    if (method == LiveMethod::Exact) return ExactCurve(in, cancel);
    return ApproximateCurve(in, method, cancel);
  } catch (const std::bad_alloc&) {
    LiveCurve curve;
    curve.method = method;
    curve.ending = QCoreApplication::translate("LiveModel", "не хватило памяти");
    return curve;
  }
}

LivePicture PictureOf(const LiveModelState& state, const LiveInputs& read,
                      std::vector<LiveCurve> curves) {
  LivePicture picture;
  picture.state = state;
  if (!read.in) {
    picture.refused = true;
    picture.note = read.refusal;
    return picture;
  }
  picture.endTime = read.in->EndTime();
  if (read.in->burnOut) picture.note = BurnedOutAt(*read.in->burnOut);
  picture.curves = std::move(curves);
  return picture;
}

LivePicture RunLivePicture(const LiveModelState& state, const FormSnapshot& base,
                           const std::atomic<bool>& cancel) {
  const LiveInputs read = ReadLiveInputs(state, base);
  std::vector<LiveCurve> curves;
  for (LiveMethod method : kLiveMethods) {
    if (read.in && state.Shows(method)) curves.push_back(RunLiveCurve(*read.in, method, cancel));
  }
  return PictureOf(state, read, std::move(curves));
}
