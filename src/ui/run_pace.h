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

// What a run's progress is measured in: the model time it has reached (the runs over T and the
// solutions of the equation) or, for the sweeps by Vgo and Vsr, which have no model time, the
// steps made.
enum class PacedBy { ModelTime, Steps };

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
  // At Pace::Lesson: the rocket of the start-up values burns out at T = 180 s, so 18 model seconds
  // a second show it in 10 s; the sweeps by Vgo and Vsr of the start-up values make 20 000 steps.
  static constexpr double kModelSecondsPerSecond = 18.0;
  static constexpr double kStepsPerSecond = 2000.0;

  RunPace();

  Pace Chosen() const { return chosen_; }
  // Takes effect at once, also for a run in progress.
  void Choose(Pace pace);

  // What the progress of the next run is measured in (model time unless told), told by whoever
  // starts it.
  void NextRunPacedBy(PacedBy by) { next_ = by; }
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

 private:
  std::optional<double> Progress();
  void Restart();

  Pace chosen_ = Pace::Instant;
  bool running_ = false;
  bool active_ = false;
  PacedBy by_ = PacedBy::ModelTime;
  PacedBy next_ = PacedBy::ModelTime;
  long long steps_ = 0;
  // Real time and progress at the first step the pace counts from.
  std::optional<std::pair<Clock::time_point, double>> origin_;
  QTimer wake_;
};
