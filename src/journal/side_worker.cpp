#include "side_worker.h"

#include <algorithm>
#include <system_error>

std::size_t SideWorker::DefaultWorkers() {
  const unsigned cores = std::thread::hardware_concurrency();
  return std::clamp<std::size_t>(cores > 1 ? cores - 1 : 1, 1, 3);
}

SideWorker::SideWorker(std::size_t chunkSteps, std::size_t workers)
    : chunkSteps_(std::max<std::size_t>(chunkSteps, 1)) {
  // Every chunk is made and its memory written here, with the journal: the steps of a run are
  // copied into pages already there.
  for (std::size_t i = 0; i < kMaxChunks; ++i) free_.push_back(MakeChunk());
  // Started here, with the journal, rather than with a run: a run pays for no thread's start.
  for (std::size_t i = 0; i < workers; ++i) {
    try {
      threads_.emplace_back([this] { Run(); });
    } catch (const std::system_error&) {
      break;  // with no thread at all the chunks are worked out here, as the run goes
    }
  }
}

SideWorker::~SideWorker() {
  {
    const std::lock_guard lock(mutex_);
    stop_ = true;
  }
  work_.notify_all();
  for (std::thread& thread : threads_) thread.join();
}

std::unique_ptr<SideWorker::Chunk> SideWorker::MakeChunk() const {
  auto chunk = std::make_unique<Chunk>();
  chunk->steps = std::make_unique<std::array<double, 4>[]>(chunkSteps_);
  return chunk;
}

void SideWorker::Compare(Chunk& chunk) {
  chunk.errors = {};
  chunk.failedAt.reset();
  if (chunk.compared) {
    chunk.failedAt =
        CompareSteps(chunk.side->reference, chunk.steps.get(), chunk.count, chunk.errors);
  }
}

void SideWorker::TakeIntoSide(const Chunk& chunk) const {
  RunSide& side = *chunk.side;
  for (std::size_t i = 0; i < chunk.count; ++i) side.Keep(chunk.steps[i]);
  if (chunk.compared) side.TakeErrors(chunk.errors, chunk.failedAt);
}

void SideWorker::StartChunk(RunSide& side, bool compared) {
  if (filling_ && filling_->count > 0) HandOver(std::move(filling_));
  if (!filling_) filling_ = TakeFreeChunk();
  filling_->side = &side;
  filling_->compared = compared;
  filling_->count = 0;
}

void SideWorker::HandOver(std::unique_ptr<Chunk> chunk) {
  if (threads_.empty()) {
    Compare(*chunk);
    TakeIntoSide(*chunk);
    const std::lock_guard lock(mutex_);
    free_.push_back(std::move(chunk));
    return;
  }
  chunk->workedOut = false;
  {
    const std::lock_guard lock(mutex_);
    queue_.push_back(chunk.get());
    order_.push_back(std::move(chunk));
  }
  work_.notify_one();
}

std::unique_ptr<SideWorker::Chunk> SideWorker::TakeFreeChunk() {
  std::unique_lock lock(mutex_);
  done_.wait(lock, [this] { return !free_.empty(); });
  std::unique_ptr<Chunk> chunk = std::move(free_.back());
  free_.pop_back();
  return chunk;
}

void SideWorker::Settle(RunSide& side) {
  if (filling_ && filling_->side == &side && filling_->compared && filling_->count > 0 &&
      !threads_.empty()) {
    // The last steps go to every worker in parts, so that the run waits for the least of them.
    std::unique_ptr<Chunk> first = std::move(filling_);
    const std::size_t count = first->count, parts = std::min(threads_.size(), count);
    std::vector<std::unique_ptr<Chunk>> rest;
    for (std::size_t i = 1; i < parts; ++i) {
      const std::size_t from = i * count / parts, to = (i + 1) * count / parts;
      std::unique_ptr<Chunk> part = TakeFreeChunk();
      std::copy(&first->steps[from], &first->steps[to], &part->steps[0]);
      part->side = &side;
      part->compared = first->compared;
      part->count = to - from;
      rest.push_back(std::move(part));
    }
    first->count = count / parts;
    HandOver(std::move(first));
    for (std::unique_ptr<Chunk>& part : rest) HandOver(std::move(part));
  }
  {
    std::unique_lock lock(mutex_);
    done_.wait(lock, [this] { return order_.empty() && !taking_; });
  }
  // Every chunk handed over is in its side: the chunk being filled is left, if not handed over.
  if (filling_ && filling_->side == &side) {
    Compare(*filling_);
    TakeIntoSide(*filling_);
    filling_->side = nullptr;
    filling_->count = 0;
  }
}

void SideWorker::Run() {
  std::unique_lock lock(mutex_);
  for (;;) {
    work_.wait(lock, [this] { return stop_ || !queue_.empty(); });
    if (stop_) return;
    Chunk* chunk = queue_.front();
    queue_.pop_front();
    lock.unlock();
    Compare(*chunk);
    lock.lock();
    if (stop_) return;
    chunk->workedOut = true;
    // One worker at a time takes the worked-out chunks into their sides, in the order they were
    // handed over; a chunk done ahead of its turn waits for the worker taking them in.
    if (taking_) continue;
    taking_ = true;
    while (!order_.empty() && order_.front()->workedOut) {
      std::unique_ptr<Chunk> next = std::move(order_.front());
      order_.pop_front();
      lock.unlock();
      TakeIntoSide(*next);
      // The last steps of a run are worked out on the run's thread: their samples find their
      // memory ready.
      next->side->samples.MakeRoom(chunkSteps_);
      lock.lock();
      free_.push_back(std::move(next));
      done_.notify_one();
    }
    taking_ = false;
    done_.notify_one();
  }
}
