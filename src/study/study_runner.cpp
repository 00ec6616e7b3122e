#include "study_runner.h"

#include <algorithm>
#include <limits>
#include <mutex>
#include <numeric>
#include <optional>

#include <QElapsedTimer>

// What the workers of one study share: the inputs, the runs to make (method by method, each
// method's halvings in turn), and which are taken.
struct StudyRunner::Work {
  StudyInputs inputs;
  struct Planned {
    StudyMethod method;
    int halving;
  };
  std::vector<Planned> runs;
  std::vector<double> cost;        // of each run, in steps of Euler
  std::vector<std::size_t> order;  // indexes into runs, the cheapest first
  std::mutex taking;
  std::size_t cheapest = 0, dearest = 0;  // the untaken runs are order[cheapest, dearest)
  std::atomic<int> workersLeft{0};
  std::atomic<bool> cancel{false};
  std::atomic<std::int64_t> stepsMade{0};
  std::int64_t stepsExpected = 1;
  QElapsedTimer timer;

  // The cheapest run not taken yet, or the dearest; nothing once all are taken.
  std::optional<std::size_t> Take(bool dearestFirst) {
    const std::lock_guard<std::mutex> lock(taking);
    if (cheapest == dearest) return std::nullopt;
    return dearestFirst ? order[--dearest] : order[cheapest++];
  }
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

// The part of a worker's share of the study that the worker of the short runs makes before it
// takes the long ones too.
constexpr double kCheapShare = 0.05;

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
  work->inputs = std::move(inputs);
  const StudyInputs& in = work->inputs;

  std::vector<double>& cost = work->cost;
  std::int64_t expected = 0;
  for (StudyMethod method : kStudyMethods) {
    for (int j = 0; j < in.halvings; ++j) {
      work->runs.push_back({method, j});
      const std::int64_t steps = ExpectedSteps(in, method, j);
      expected += steps;
      cost.push_back(static_cast<double>(steps) * StepCost(method, in.selections.equation));
    }
  }
  work->stepsExpected = std::max<std::int64_t>(1, expected);
  work->order.resize(work->runs.size());
  std::iota(work->order.begin(), work->order.end(), std::size_t{0});
  std::stable_sort(work->order.begin(), work->order.end(),
                   [&cost](std::size_t a, std::size_t b) { return cost[a] < cost[b]; });
  work->dearest = work->order.size();

  current_ = std::make_shared<StudyResult>();
  current_->inputs = work->inputs;
  arrived_.clear();
  const int workers = std::min(pool_.maxThreadCount(), static_cast<int>(work->runs.size()));
  const double share = std::accumulate(cost.begin(), cost.end(), 0.0) / std::max(1, workers);
  work->workersLeft = workers;
  work->timer.start();
  work_ = work;
  running_ = true;
  for (int w = 0; w < workers; ++w) {
    // One worker takes the runs from the shortest up, so that the first rows come at once, until
    // it has made a twentieth of a worker's share; the others, and then it, from the longest
    // down, so that the study takes about as long as its longest run where there are workers
    // enough, and no longer than it must where there are not. One worker alone takes them all
    // from the shortest up.
    const double cheapShare =
        workers > 1 ? kCheapShare * share : std::numeric_limits<double>::infinity();
    pool_.start([this, work, w, cheapShare] {
      double cheapTaken = 0;
      for (;;) {
        const bool dearestFirst = w > 0 || cheapTaken >= cheapShare;
        const std::optional<std::size_t> index = work->Take(dearestFirst);
        if (!index) break;
        if (!dearestFirst) cheapTaken += work->cost[*index];
        const Work::Planned& planned = work->runs[*index];
        auto run = std::make_shared<StudyRun>(RunStudyRun(
            work->inputs, planned.method, planned.halving, work->cancel, work->stepsMade));
        QMetaObject::invokeMethod(
            this, [this, work, index = *index, run] { Arrived(work, index, std::move(*run)); },
            Qt::QueuedConnection);
      }
      if (work->workersLeft.fetch_sub(1) != 1) return;
      // The last worker: every run is handed over before this.
      const bool cancelled = work->cancel.load();
      const double seconds = work->timer.nsecsElapsed() / 1e9;
      QMetaObject::invokeMethod(
          this, [this, work, cancelled, seconds] { Ended(work, cancelled, seconds); },
          Qt::QueuedConnection);
    });
  }
  return true;
}

void StudyRunner::Arrived(const std::shared_ptr<Work>& work, std::size_t index, StudyRun run) {
  if (work != work_) return;
  current_->runs.push_back(std::move(run));
  arrived_.push_back(index);
  emit RunFinished();
}

void StudyRunner::Ended(const std::shared_ptr<Work>& work, bool cancelled, double seconds) {
  if (work != work_) return;
  // Back into the study's order: method by method, each from the largest step down.
  std::vector<std::size_t> place(arrived_.size());
  std::iota(place.begin(), place.end(), std::size_t{0});
  std::sort(place.begin(), place.end(),
            [this](std::size_t a, std::size_t b) { return arrived_[a] < arrived_[b]; });
  std::shared_ptr<StudyResult> result = std::move(current_);
  std::vector<StudyRun> runs;
  runs.reserve(place.size());
  for (std::size_t p : place) runs.push_back(std::move(result->runs[p]));
  result->runs = std::move(runs);
  result->cancelled = cancelled;
  result->wallSeconds = seconds;
  arrived_.clear();
  running_ = false;
  work_.reset();
  emit Finished(result);
}

void StudyRunner::Cancel() {
  if (work_) work_->cancel = true;
}

double StudyRunner::Progress() const {
  if (!work_) return running_ ? 0 : 1;
  const double made = static_cast<double>(work_->stepsMade.load(std::memory_order_relaxed));
  return std::min(1.0, made / static_cast<double>(work_->stepsExpected));
}
