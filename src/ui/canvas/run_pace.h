#pragma once

#include <chrono>
#include <functional>
#include <optional>

#include <QString>
#include <QTimer>

// How fast a run is shown: at once, as the steps are made, or at a pace a class can follow.
enum class Pace {
  Instant,  // "мгновенно": every step as soon as it is made
  Lesson,   // the default runs take about 10 s
};

// The kinds of run as the pace tells them apart: what a run's progress is measured in, and how
// fast it goes at Pace::Lesson, so that each kind's run with the start-up values takes about 10 s.
enum class PacedRun {
  ToBurnOut,  // the rocket's runs that end at its burn-out (T = 180 s): the sweep by T,
              // "аналитически" and "в приращениях"; 18 model seconds a second
  ToEndTime,  // the runs to Tk (2000 s): "численно методом", and the mass under the cosine
              // force; 200 model seconds a second
  SpeedSweep,  // the sweeps by Vgo and Vsr, which have no model time (20 000 steps of 0,1 m/s):
               // 2000 steps a second
};

// The texts of the choice "Темп показа" in the canvas's menu.
namespace pace_texts {
QString MenuTitle();
QString Choice(Pace pace);
QString ChoiceHint(Pace pace);
}  // namespace pace_texts

// Holds a paced run back after its steps until real time has caught up with the run's progress:
// the run's steps and what they compute and draw stay as they are, only the time between them
// changes. While it waits, the window's events are handled (so the canvas and the boxes are shown
// at the display's rate and "Остановить" is handled at once); a wait ends as soon as the run is
// to end.
class RunPace {
 public:
  static constexpr double kBurnOutModelSecondsPerSecond = 18.0;
  static constexpr double kEndTimeModelSecondsPerSecond = 200.0;
  static constexpr double kSweepStepsPerSecond = 2000.0;
  // How far the run of the kind gets in a second at Pace::Lesson.
  static double LessonRate(PacedRun run);

  RunPace();

  Pace Chosen() const { return chosen_; }
  // Takes effect at once, also for a run in progress.
  void Choose(Pace pace);

  // The kind of the next run (ToEndTime unless told), told by whoever starts it.
  void NextRunIs(PacedRun run) { next_ = run; }
  // The outermost run begins or ends.
  void RunBegins();
  void RunEnds();
  // Whether the run in progress is held to a pace: one test per step at Pace::Instant.
  bool Active() const { return active_; }

  // After a step of the run: waits, handling the window's events, until real time has caught up
  // with the progress the run has made since its first step, or until `interrupted` answers true.
  void Wait();

  // The run's model time after its last step, if it can be read; set by the Form.
  std::function<std::optional<double>()> modelTime;
  // Whether the run is to end (its stop flag set, the window closed); set by the Form.
  std::function<bool()> interrupted;

  using Clock = std::chrono::steady_clock;

  // The pace's clock, and how it waits for the time left: the steady clock, and handling the
  // window's events until a wake-up. A test puts its own here to run at the pace without waiting.
  std::function<Clock::time_point()> now = [] { return Clock::now(); };
  std::function<void(Clock::duration left)> waitFor;

 private:
  std::optional<double> Progress();
  void Restart();

  Pace chosen_ = Pace::Instant;
  bool running_ = false;
  bool active_ = false;
  PacedRun run_ = PacedRun::ToEndTime;
  PacedRun next_ = PacedRun::ToEndTime;
  long long steps_ = 0;
  // Real time and progress at the first step the pace counts from.
  std::optional<std::pair<Clock::time_point, double>> origin_;
  QTimer wake_;
};
