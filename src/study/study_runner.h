#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <vector>

#include <QObject>
#include <QThreadPool>

#include "study_inputs.h"
#include "study_run.h"

// A finished study: its inputs and every run, method by method, each method's runs from the
// largest step down.
struct StudyResult {
  StudyInputs inputs;
  std::vector<StudyRun> runs;
  bool cancelled = false;
  double wallSeconds = 0;
};

// Runs a study beside the window: each run on a worker thread of its own (as many threads as the
// machine has cores), the longest runs first. The workers touch no widget; the result comes back
// to the thread that owns the runner by a queued signal. Cancel stops every run within a step.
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

 signals:
  void Finished(std::shared_ptr<const StudyResult> result);

 private:
  struct Work;

  QThreadPool pool_;
  std::shared_ptr<Work> work_;
  bool running_ = false;
};
