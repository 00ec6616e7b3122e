/*
 * Keeps at most one set of runs under way and one state waiting behind it. Request starts the
 * runs, or cancels those under way and stores the state. Start gives each shown method a pool
 * worker, and the last worker to finish queues Ended, which starts the waiting state or reports
 * idle, then emits the picture unless its runs were cancelled. Ended runs on the runner's thread
 * and Request must be called there too, as running_ and waiting_ have no lock.
 */
#include "live_runner.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <mutex>

#include <QThread>

#include "live_curve.h"

// One change's runs: each method's curve is written by its own worker; the last worker to end
// hands the work back.
struct LiveRunner::Work {
  LiveModelState state;
  FormSnapshot base;
  std::uint64_t generation = 0;
  std::array<LiveCurve, kLiveMethodCount> curves;
  std::array<bool, kLiveMethodCount> run{};
  LiveInputs read;  // read by the first worker to start; the others wait for it
  std::atomic<int> left{0};
  std::atomic<bool> cancel{false};
  std::once_flag readOnce;
};

namespace {

constexpr int kMostWorkers = 4;
constexpr uint kWorkerStackBytes = 1024 * 1024;

}  // namespace

LiveRunner::LiveRunner(QObject* parent) : QObject(parent) {
  pool_.setMaxThreadCount(std::clamp(QThread::idealThreadCount(), 1, kMostWorkers));
  pool_.setStackSize(kWorkerStackBytes);
}

LiveRunner::~LiveRunner() {
  // The workers' lambdas capture this, so they must end before it goes; cancelling first shortens
  // the wait.
  if (running_) running_->cancel = true;
  pool_.waitForDone();
}

std::uint64_t LiveRunner::Request(const LiveModelState& state) {
  ++generation_;
  if (running_) {
    running_->cancel = true;
    waiting_ = state;
  } else {
    Start(state, generation_);
    emit BusyChanged(true);
  }
  return generation_;
}

void LiveRunner::Start(const LiveModelState& state, std::uint64_t generation) {
  auto work = std::make_shared<Work>();
  work->state = state;
  work->base = base_;
  work->generation = generation;
  int methods = 0;
  for (LiveMethod method : kLiveMethods) {
    work->run[IndexOf(method)] = state.Shows(method);
    methods += state.Shows(method) ? 1 : 0;
  }
  running_ = work;
  // With no method shown one worker still reads the inputs, so the note says what holds.
  const int workers = std::max(1, methods);
  work->left = workers;
  int started = 0;
  for (LiveMethod method : kLiveMethods) {
    // With no method shown, the first pass gets through here and the break below ends the loop
    // after that one worker.
    if (methods > 0 && !work->run[IndexOf(method)]) continue;
    const bool runs = methods > 0;
    pool_.start([this, work, method, runs] {
      std::call_once(work->readOnce, [&] { work->read = ReadLiveInputs(work->state, work->base); });
      if (runs && work->read.in) {
        work->curves[IndexOf(method)] = RunLiveCurve(*work->read.in, method, work->cancel);
      }
      // fetch_sub gives the count before the subtraction: of three workers, the last sees 1 and
      // goes on.
      if (work->left.fetch_sub(1) != 1) return;
      QMetaObject::invokeMethod(
          this, [this, work] { Ended(work); }, Qt::QueuedConnection);
    });
    if (++started == workers) break;
  }
}

void LiveRunner::Ended(const std::shared_ptr<Work>& work) {
  if (running_ == work) running_.reset();
  if (waiting_) {
    const LiveModelState state = *waiting_;
    waiting_.reset();
    // generation_ already belongs to the waiting state: if requests 5, 6 and 7 come during run 4,
    // only 7 is run.
    Start(state, generation_);
  } else {
    emit BusyChanged(false);
  }
  if (work->cancel.load()) return;
  std::vector<LiveCurve> curves;
  for (LiveMethod method : kLiveMethods) {
    if (work->run[IndexOf(method)]) curves.push_back(std::move(work->curves[IndexOf(method)]));
  }
  auto picture =
      std::make_shared<LivePicture>(PictureOf(work->state, work->read, std::move(curves)));
  picture->generation = work->generation;
  emit Finished(picture);
}
