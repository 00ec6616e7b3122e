/*
 * Turns measured wall time into model time, so a late tick makes a longer step instead of slowing
 * the motion.
 */
#include "model_clock.h"

#include <algorithm>

namespace {

// Sixty frames a second.
constexpr int kTickMilliseconds = 16;

}  // namespace

ModelClock::ModelClock(QObject* parent) : QObject(parent) {
  timer_.setInterval(kTickMilliseconds);
  timer_.setTimerType(Qt::PreciseTimer);
  connect(&timer_, &QTimer::timeout, this, [this] {
    const double seconds = wall_.nsecsElapsed() / 1e9;
    wall_.restart();
    Advance(seconds);
  });
}

void ModelClock::Play() {
  if (Playing()) return;
  if (time_ >= end_) SetTime(0);
  // Started afresh so that the time spent paused is not counted in the first tick.
  wall_.start();
  timer_.start();
  emit PlayingChanged(true);
}

void ModelClock::Pause() {
  if (!Playing()) return;
  timer_.stop();
  emit PlayingChanged(false);
}

void ModelClock::SetEnd(double end) {
  // std::clamp in SetTime needs an upper bound not below 0.
  end_ = std::max(0.0, end);
  if (time_ > end_) SetTime(end_);
}

void ModelClock::SetTime(double T) {
  const double clamped = std::clamp(T, 0.0, end_);
  if (clamped == time_) return;
  time_ = clamped;
  emit TimeChanged(time_);
}

void ModelClock::Advance(double wallSeconds) {
  // Half a second at speed 2 adds 1; SetTime cuts an overshoot back to the end.
  SetTime(time_ + wallSeconds * speed_);
  if (time_ >= end_) Pause();
}
