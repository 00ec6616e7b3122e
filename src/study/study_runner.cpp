#include "study_runner.h"

#include <algorithm>

#include <QElapsedTimer>

// What the workers of one study share. The runs are taken by index, one worker each; the last
// worker to finish hands the result over.
struct StudyRunner::Work {
  std::shared_ptr<StudyResult> result;
  std::vector<std::size_t> order;  // indexes into result->runs, the longest runs first
  std::atomic<std::size_t> next{0};
  std::atomic<int> workersLeft{0};
  std::atomic<bool> cancel{false};
  std::atomic<std::int64_t> stepsMade{0};
  std::int64_t stepsExpected = 1;
  QElapsedTimer timer;
};

namespace {

// The cost of a step of each method, relative to Euler's, for ordering the runs.
double StepCost(StudyMethod method, EquationKind equation) {
  switch (method) {
    case StudyMethod::Euler:
      return 1;
    case StudyMethod::RungeKutta:
      return 3;
    case StudyMethod::Increments:
      return equation == EquationKind::Rocket ? 20 : 1;  // the sweep goes through the boxes
  }
  return 1;
}

// A worker's stack: the runs keep their state on the heap, so a small one does.
constexpr uint kWorkerStackBytes = 1024 * 1024;

}  // namespace

StudyRunner::StudyRunner(QObject* parent) : QObject(parent) {
  pool_.setMaxThreadCount(std::max(1, QThread::idealThreadCount()));
  pool_.setStackSize(kWorkerStackBytes);
}

StudyRunner::~StudyRunner() {
  Cancel();
  pool_.waitForDone();
}

bool StudyRunner::Start(StudyInputs inputs) {
  if (running_) return false;
  auto work = std::make_shared<Work>();
  work->result = std::make_shared<StudyResult>();
  StudyResult& result = *work->result;
  result.inputs = std::move(inputs);
  const StudyInputs& in = result.inputs;

  std::vector<double> cost;
  std::int64_t expected = 0;
  for (StudyMethod method : kStudyMethods) {
    for (int j = 0; j < in.halvings; ++j) {
      StudyRun run;
      run.method = method;
      run.halving = j;
      run.step = in.NominalStep(j);
      result.runs.push_back(std::move(run));
      const std::int64_t steps = ExpectedSteps(in, method, j);
      expected += steps;
      cost.push_back(static_cast<double>(steps) * StepCost(method, in.selections.equation));
    }
  }
  work->stepsExpected = std::max<std::int64_t>(1, expected);
  for (std::size_t i = 0; i < result.runs.size(); ++i) work->order.push_back(i);
  std::stable_sort(work->order.begin(), work->order.end(),
                   [&cost](std::size_t a, std::size_t b) { return cost[a] > cost[b]; });

  const int workers = std::min(pool_.maxThreadCount(), static_cast<int>(result.runs.size()));
  work->workersLeft = workers;
  work->timer.start();
  work_ = work;
  running_ = true;
  for (int w = 0; w < workers; ++w) {
    pool_.start([this, work] {
      for (;;) {
        const std::size_t taken = work->next.fetch_add(1);
        if (taken >= work->order.size()) break;
        StudyRun& slot = work->result->runs[work->order[taken]];
        slot = RunStudyRun(work->result->inputs, slot.method, slot.halving, work->cancel,
                           work->stepsMade);
      }
      if (work->workersLeft.fetch_sub(1) != 1) return;
      // The last worker: every run is written.
      work->result->cancelled = work->cancel.load();
      work->result->wallSeconds = work->timer.nsecsElapsed() / 1e9;
      std::shared_ptr<const StudyResult> done = work->result;
      QMetaObject::invokeMethod(
          this,
          [this, work, done] {
            if (work_ == work) {
              running_ = false;
              work_.reset();
            }
            emit Finished(done);
          },
          Qt::QueuedConnection);
    });
  }
  return true;
}

void StudyRunner::Cancel() {
  if (work_) work_->cancel = true;
}

double StudyRunner::Progress() const {
  if (!work_) return running_ ? 0 : 1;
  const double made = static_cast<double>(work_->stepsMade.load(std::memory_order_relaxed));
  return std::min(1.0, made / static_cast<double>(work_->stepsExpected));
}
