#include "side_worker.h"

#include <sched.h>

#include <algorithm>
#include <new>
#include <thread>

#include "analysis/compare_steps.h"

std::size_t SideWorker::WorkersForCores(std::size_t cores) {
  return cores <= 1 ? 0 : std::min<std::size_t>(cores - 1, 3);
}

std::size_t SideWorker::DefaultWorkers() {
  // The cores this process may use (a container's share, taskset), not those of the machine.
  cpu_set_t allowed;
  CPU_ZERO(&allowed);
  if (sched_getaffinity(0, sizeof allowed, &allowed) == 0) {
    return WorkersForCores(static_cast<std::size_t>(CPU_COUNT(&allowed)));
  }
  return WorkersForCores(std::thread::hardware_concurrency());
}

SideWorker::SideWorker(std::size_t chunkSteps, std::size_t workers)
    : chunkSteps_(std::max<std::size_t>(chunkSteps, 1)) {
  // Every chunk is made and its memory written here, with the journal: the steps of a run are
  // copied into pages already there.
  for (Chunk& chunk : chunks_) {
    chunk.steps = std::make_unique<std::array<double, 4>[]>(chunkSteps_);
    free_.PushBack(&chunk);
  }
  // Started here, with the journal, rather than with a run: a run pays for no thread's start.
  // Raw pthreads, not a Qt pool: the point is their small fixed stack and a start that can fail
  // without throwing, so that nothing here allocates once the journal has started.
  threads_.reserve(workers);
  pthread_attr_t attributes;
  pthread_attr_init(&attributes);
  pthread_attr_setstacksize(&attributes, kWorkerStackBytes);
  for (std::size_t i = 0; i < workers; ++i) {
    pthread_t thread;
    // With no thread at all the chunks are worked out here, as the run goes.
    if (pthread_create(&thread, &attributes, &SideWorker::WorkerMain, this) != 0) break;
    threads_.push_back(thread);
  }
  pthread_attr_destroy(&attributes);
}

SideWorker::~SideWorker() {
  {
    const std::lock_guard lock(mutex_);
    stop_ = true;
  }
  work_.notify_all();
  for (pthread_t thread : threads_) pthread_join(thread, nullptr);
}

void* SideWorker::WorkerMain(void* self) {
  static_cast<SideWorker*>(self)->Run();
  return nullptr;
}

void SideWorker::Compare(Chunk& chunk) noexcept {
  chunk.errors = {};
  chunk.failedAt.reset();
  if (chunk.compared) {
    // Summed up apart from the chunk, whose cache line the run may be writing.
    ErrorSummary errors;
    chunk.failedAt = CompareSteps(chunk.side->reference, chunk.steps.get(), chunk.count, errors);
    chunk.errors = errors;
  }
}

void SideWorker::TakeIntoSide(const Chunk& chunk, std::size_t ahead) noexcept {
  RunSide& side = *chunk.side;
  // The memory of these samples and of the next `ahead` is readied first, so that they do not
  // move as they come; the last steps of a run, taken in on the run's thread, find it ready.
  // Without it they get it as they come, or are dropped.
  try {
    side.samples.MakeRoom(chunk.count + ahead);
  } catch (const std::bad_alloc&) {
  }
  for (std::size_t i = 0; i < chunk.count; ++i) side.Keep(chunk.steps[i]);
  if (chunk.compared) side.TakeErrors(chunk.errors, chunk.failedAt);
}

void SideWorker::StartChunk(RunSide& side, bool compared) noexcept {
  if (filling_ && filling_->count > 0) {
    HandOver(filling_);
    filling_ = nullptr;
  }
  if (!filling_) filling_ = TakeFreeChunk();
  filling_->side = &side;
  filling_->compared = compared;
  filling_->count = 0;
}

void SideWorker::HandOver(Chunk* chunk) noexcept {
  if (threads_.empty()) {
    Compare(*chunk);
    TakeIntoSide(*chunk, chunkSteps_);
    const std::lock_guard lock(mutex_);
    free_.PushBack(chunk);
    return;
  }
  chunk->workedOut = false;
  bool wake = false;
  {
    const std::lock_guard lock(mutex_);
    queue_.PushBack(chunk);
    order_.PushBack(chunk);
    wake = !handing_;
    handing_ = true;
    idleWatches_ = 0;
  }
  // From the run's second chunk on, the watching worker finds them.
  if (wake) work_.notify_one();
}

void SideWorker::TakeWorkedOut(std::unique_lock<std::mutex>& lock) noexcept {
  while (!order_.Empty() && order_.Front()->workedOut) {
    Chunk* next = order_.PopFront();
    lock.unlock();
    TakeIntoSide(*next, chunkSteps_);
    lock.lock();
    free_.PushBack(next);
    done_.notify_one();
  }
}

SideWorker::Chunk* SideWorker::TakeFreeChunk() noexcept {
  std::unique_lock lock(mutex_);
  done_.wait(lock, [this] { return !free_.Empty(); });
  return free_.PopFront();
}

void SideWorker::Settle(RunSide& side) noexcept {
  {
    std::unique_lock lock(mutex_);
    // The chunks no worker has taken yet are worked out here, beside those the workers have.
    while (!queue_.Empty()) {
      Chunk* chunk = queue_.PopFront();
      lock.unlock();
      Compare(*chunk);
      lock.lock();
      chunk->workedOut = true;
    }
    for (;;) {
      if (!taking_) {
        taking_ = true;
        TakeWorkedOut(lock);
        taking_ = false;
      }
      if (order_.Empty() && !taking_) break;
      done_.wait(lock);  // for a worker's last chunk, or its taking them in
    }
    handing_ = false;
  }
  // Every chunk handed over is in its side: the chunk being filled is left, if not handed over.
  if (filling_ && filling_->side == &side) {
    Compare(*filling_);
    TakeIntoSide(*filling_, 0);
    filling_->side = nullptr;
    filling_->count = 0;
  }
}

void SideWorker::Run() noexcept {
  std::unique_lock lock(mutex_);
  for (;;) {
    if (stop_) return;
    if (queue_.Empty()) {
      if (handing_ && !watching_) {
        watching_ = true;
        const bool found =
            work_.wait_for(lock, kWatchInterval, [this] { return stop_ || !queue_.Empty(); });
        watching_ = false;
        // A run that hands nothing over for a while (it shows a message, or its steps are slow)
        // wakes a worker again with its next chunk.
        idleWatches_ = found ? 0 : idleWatches_ + 1;
        if (idleWatches_ >= kIdleWatches) handing_ = false;
      } else {
        work_.wait(lock);
      }
      continue;
    }
    Chunk* chunk = queue_.PopFront();
    if (!queue_.Empty()) work_.notify_one();  // more than this worker takes now
    lock.unlock();
    Compare(*chunk);
    lock.lock();
    if (stop_) return;
    chunk->workedOut = true;
    // One worker at a time takes the worked-out chunks into their sides, in the order they were
    // handed over; a chunk done ahead of its turn waits for the worker taking them in.
    if (taking_) continue;
    taking_ = true;
    TakeWorkedOut(lock);
    taking_ = false;
    done_.notify_one();
  }
}
