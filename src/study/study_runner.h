#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <vector>

#include <QObject>
#include <QThreadPool>

#include "study_inputs.h"
#include "study_run.h"

// A study: its inputs and every run, method by method, each method's runs from the largest step
// down. While the study goes on, the runs finished so far, in the order they ended.
struct StudyResult {
  StudyInputs inputs;
  std::vector<StudyRun> runs;
  bool cancelled = false;
  double wallSeconds = 0;  // 0 while the study goes on
};

// Runs a study beside the window: each run on a worker thread of its own (as many threads as the
// machine has cores), and hands each run back to the thread
// that owns the runner as it ends, by a queued signal. One worker takes the short runs first, so
// that the slopes of the larger steps show at once; the others, and it after a while, take the
// longest runs first, so that the study ends about when its longest run does where there are
// cores enough. The workers touch no widget. Cancel stops every run within a step.
class StudyRunner : public QObject {
  Q_OBJECT

 public:
  explicit StudyRunner(QObject* parent = nullptr);
  ~StudyRunner() override;  // cancels and waits for the workers

  // Starts the study; false while one is running.
  bool Start(StudyInputs inputs);
  void Cancel();
  bool Running() const { return running_; }
  // The share of the expected steps made so far, 0 to 1.
  double Progress() const;
  // The most threads the runs use at once.
  void SetThreadCount(int count) { pool_.setMaxThreadCount(count); }
  // The study under way with its runs finished so far; null while none runs.
  const StudyResult* Current() const { return current_.get(); }

 signals:
  // A run of the study under way ended: Current() holds it now.
  void RunFinished();
  void Finished(std::shared_ptr<const StudyResult> result);

 private:
  struct Work;
  void Arrived(const std::shared_ptr<Work>& work, std::size_t index, StudyRun run);
  void Ended(const std::shared_ptr<Work>& work, bool cancelled, double seconds);

  QThreadPool pool_;
  std::shared_ptr<Work> work_;
  // On this thread: the runs come back into it, and the index each had in the study.
  std::shared_ptr<StudyResult> current_;
  std::vector<std::size_t> arrived_;
  bool running_ = false;
};
