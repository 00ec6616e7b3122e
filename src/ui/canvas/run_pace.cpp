/*
 * Slows a run to a chosen pace by making it wait after its steps, and supplies the texts of that
 * choice. RunBegins fixes the kind of run, the first Wait records the real time and progress to
 * count from, and later calls wait until real time has caught up. Window events are handled during
 * a wait, so the pace can change or the run be stopped in the middle of one.
 */
#include "run_pace.h"

#include <algorithm>
#include <cmath>

#include <QCoreApplication>

namespace pace_texts {

QString MenuTitle() { return QCoreApplication::translate("Canvas", "Темп показа"); }

QString Choice(Pace pace) {
  switch (pace) {
    case Pace::Instant:
      return QCoreApplication::translate("Canvas", "мгновенно");
    case Pace::Lesson:
      return QCoreApplication::translate("Canvas",
                                         "для показа: расчет с начальными данными около 10 с");
  }
  return QString();
}

QString ChoiceHint(Pace pace) {
  switch (pace) {
    case Pace::Instant:
      return QCoreApplication::translate("Canvas", "Каждый шаг показывается, как только он сделан");
    case Pace::Lesson:
      return QCoreApplication::translate(
          "Canvas",
          "Кривая растет на глазах, результаты те же, что мгновенно; «Остановить» прекращает "
          "расчет сразу. До выгорания ракеты (развертка по T, «аналитически», «в приращениях»): "
          "18 с модели за секунду; до Tk («численно методом», сила с cos): 200 с за секунду; "
          "развертки по Vgo и Vsr: 2000 шагов за секунду");
  }
  return QString();
}

}  // namespace pace_texts

namespace {

// No wait is longer than this, whatever the run's numbers: about four months.
constexpr double kLongestWaitSeconds = 1e7;

}  // namespace

RunPace::RunPace() {
  wake_.setSingleShot(true);
  wake_.setTimerType(Qt::PreciseTimer);
  waitFor = [this](Clock::duration left) {
    // Rounding up turns 0.4 ms into 1 ms rather than 0, which would make the caller's loop spin.
    // The limit of 1000 ms keeps the value within int; Wait calls again for the rest.
    const auto milliseconds = std::chrono::ceil<std::chrono::milliseconds>(left).count();
    wake_.start(static_cast<int>(std::min<long long>(milliseconds, 1000)));
    // Returns once events came, the wake-up among them.
    QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
  };
}

void RunPace::Choose(Pace pace) {
  chosen_ = pace;
  // A choice made between runs only takes hold in RunBegins. Restart drops the old starting point,
  // so steps already made at full speed are not waited for afterwards.
  active_ = running_ && chosen_ != Pace::Instant;
  Restart();
}

double RunPace::LessonRate(PacedRun run) {
  switch (run) {
    case PacedRun::ToBurnOut:
      return kBurnOutModelSecondsPerSecond;
    case PacedRun::ToEndTime:
      return kEndTimeModelSecondsPerSecond;
    case PacedRun::SpeedSweep:
      return kSweepStepsPerSecond;
  }
  return kEndTimeModelSecondsPerSecond;
}

void RunPace::RunBegins() {
  running_ = true;
  run_ = next_;
  // What NextRunIs told holds for one run only; the next one falls back to ToEndTime.
  next_ = PacedRun::ToEndTime;
  active_ = chosen_ != Pace::Instant;
  Restart();
}

void RunPace::RunEnds() {
  running_ = false;
  active_ = false;
  wake_.stop();
}

void RunPace::Restart() {
  steps_ = 0;
  origin_.reset();
}

std::optional<double> RunPace::Progress() {
  // Counts a step on each call, so it must be called exactly once per step.
  if (run_ == PacedRun::SpeedSweep) return static_cast<double>(++steps_);
  return modelTime ? modelTime() : std::nullopt;
}

void RunPace::Wait() {
  const std::optional<double> progress = Progress();
  if (!progress || !std::isfinite(*progress)) return;
  // The first step shows at once; so does a step whose time went back (a run of its own inside).
  if (!origin_ || *progress < origin_->second) {
    origin_.emplace(now(), *progress);
    return;
  }
  const double rate = LessonRate(run_);
  // At 18 model seconds a second, a step 36 model seconds after the first is due 2 s after it.
  // Counting from the first step keeps small delays from adding up, and the limit keeps the
  // conversion to clock ticks from overflowing.
  const double seconds = std::min((*progress - origin_->second) / rate, kLongestWaitSeconds);
  const Clock::time_point due = origin_->first + std::chrono::duration_cast<Clock::duration>(
                                                     std::chrono::duration<double>(seconds));
  // waitFor handles events, which may call Choose or RunEnds and clear origin_; the loop therefore
  // uses only due and tests active_ again on each pass.
  while (active_ && !(interrupted && interrupted())) {
    const Clock::duration left = due - now();
    if (left <= Clock::duration::zero()) return;
    waitFor(left);
  }
}
