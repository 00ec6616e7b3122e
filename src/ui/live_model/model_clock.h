#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>

// The time of the live model's motion: it runs at a speed (seconds of model time a second of the
// clock on the wall) from 0 to the end while it plays, ticking at the display's rate, and stops
// at the end. Playing again from the end starts from 0. The time can be set (the cursor dragged)
// whether it plays or not.
class ModelClock : public QObject {
  Q_OBJECT

 public:
  explicit ModelClock(QObject* parent = nullptr);

  void Play();
  void Pause();
  void Toggle() { Playing() ? Pause() : Play(); }
  bool Playing() const { return timer_.isActive(); }

  void SetSpeed(double speed) { speed_ = speed; }
  double Speed() const { return speed_; }
  // The end of the motion; the time stays within 0 and it.
  void SetEnd(double end);
  double End() const { return end_; }
  void SetTime(double T);
  double Time() const { return time_; }

  // One tick after `wallSeconds` of the wall's clock, as the timer makes it.
  void Advance(double wallSeconds);

 signals:
  void TimeChanged(double T);
  void PlayingChanged(bool playing);

 private:
  QTimer timer_;
  QElapsedTimer wall_;
  double speed_ = 1;
  double end_ = 0;
  double time_ = 0;
};
