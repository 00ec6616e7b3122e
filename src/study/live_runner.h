#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include <QObject>
#include <QThreadPool>

#include "common/live_model_picture.h"
#include "form_snapshot.h"

// The live model's runs beside the window: every change of its state runs the methods shown on
// worker threads of its own, one method a thread, touching no widget. A newer change cancels the
// runs under way (they stop within a step) and its own start once they have; the picture of a
// cancelled change is never handed over, so the last picture shown is always that of the newest
// change whose runs ended. Pictures come back to the thread that owns the runner by a queued
// signal.
class LiveRunner : public QObject {
  Q_OBJECT

 public:
  explicit LiveRunner(QObject* parent = nullptr);
  ~LiveRunner() override;  // cancels and waits for the workers

  // The main window's boxes and options the states are written over.
  void SetBase(FormSnapshot base) { base_ = std::move(base); }
  const FormSnapshot& Base() const { return base_; }

  // Runs the state; returns the generation its picture will carry.
  std::uint64_t Request(const LiveModelState& state);
  // Runs under way or waiting.
  bool Busy() const { return static_cast<bool>(running_); }
  // The generation of the newest request.
  std::uint64_t Generation() const { return generation_; }

 signals:
  void Finished(std::shared_ptr<const LivePicture> picture);
  void BusyChanged(bool busy);

 private:
  struct Work;
  void Start(const LiveModelState& state, std::uint64_t generation);
  void Ended(const std::shared_ptr<Work>& work);

  QThreadPool pool_;
  FormSnapshot base_;
  std::shared_ptr<Work> running_;
  // The newest change made while runs were under way, run once they have stopped.
  std::optional<LiveModelState> waiting_;
  std::uint64_t generation_ = 0;
};
