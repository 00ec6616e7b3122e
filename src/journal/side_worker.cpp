#include "side_worker.h"

#include <algorithm>
#include <new>
#include <thread>

std::size_t SideWorker::DefaultWorkers() {
  const unsigned cores = std::thread::hardware_concurrency();
  return std::clamp<std::size_t>(cores > 1 ? cores - 1 : 1, 1, 3);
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
    chunk.failedAt =
        CompareSteps(chunk.side->reference, chunk.steps.get(), chunk.count, chunk.errors);
  }
}

void SideWorker::TakeIntoSide(const Chunk& chunk) noexcept {
  RunSide& side = *chunk.side;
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
    TakeIntoSide(*chunk);
    const std::lock_guard lock(mutex_);
    free_.PushBack(chunk);
    return;
  }
  chunk->workedOut = false;
  {
    const std::lock_guard lock(mutex_);
    queue_.PushBack(chunk);
    order_.PushBack(chunk);
  }
  work_.notify_one();
}

void SideWorker::TakeWorkedOut(std::unique_lock<std::mutex>& lock) noexcept {
  while (!order_.Empty() && order_.Front()->workedOut) {
    Chunk* next = order_.PopFront();
    lock.unlock();
    TakeIntoSide(*next);
    // The last steps of a run are worked out on the run's thread: their samples find their
    // memory ready. Without it they get it as they come, or are dropped.
    try {
      next->side->samples.MakeRoom(chunkSteps_);
    } catch (const std::bad_alloc&) {
    }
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
  if (filling_ && filling_->side == &side && filling_->compared && filling_->count > 0 &&
      !threads_.empty()) {
    // The last steps go to every worker in parts, so that the run waits for the least of them.
    Chunk* first = filling_;
    filling_ = nullptr;
    const std::size_t count = first->count;
    const std::size_t parts = std::min({threads_.size(), count, kMaxChunks});
    std::array<Chunk*, kMaxChunks> rest{};
    for (std::size_t i = 1; i < parts; ++i) {
      const std::size_t from = i * count / parts, to = (i + 1) * count / parts;
      Chunk* part = TakeFreeChunk();
      std::copy(&first->steps[from], &first->steps[to], &part->steps[0]);
      part->side = &side;
      part->compared = first->compared;
      part->count = to - from;
      rest[i] = part;
    }
    first->count = count / parts;
    HandOver(first);
    for (std::size_t i = 1; i < parts; ++i) HandOver(rest[i]);
  }
  {
    std::unique_lock lock(mutex_);
    done_.wait(lock, [this] { return order_.Empty() && !taking_; });
  }
  // Every chunk handed over is in its side: the chunk being filled is left, if not handed over.
  if (filling_ && filling_->side == &side) {
    Compare(*filling_);
    TakeIntoSide(*filling_);
    filling_->side = nullptr;
    filling_->count = 0;
  }
}

void SideWorker::Run() noexcept {
  std::unique_lock lock(mutex_);
  for (;;) {
    work_.wait(lock, [this] { return stop_ || !queue_.Empty(); });
    if (stop_) return;
    Chunk* chunk = queue_.PopFront();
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
