#include "side_worker.h"

#include <system_error>

SideWorker::~SideWorker() {
  {
    const std::lock_guard lock(mutex_);
    stop_ = true;
  }
  work_.notify_one();
  if (thread_.joinable()) thread_.join();
}

void SideWorker::WorkOut(const Chunk& chunk) {
  for (std::size_t i = 0; i < chunk.count; ++i) chunk.side->Take(chunk.steps[i], chunk.compared);
}

void SideWorker::StartChunk(RunSide& side, bool compared) {
  if (filling_ && filling_->count > 0) HandOver(std::move(filling_));
  if (!filling_) filling_ = TakeFreeChunk();
  filling_->side = &side;
  filling_->compared = compared;
  filling_->count = 0;
}

void SideWorker::HandOver(std::unique_ptr<Chunk> chunk) {
  if (!thread_.joinable()) {
    try {
      thread_ = std::thread([this] { Run(); });
    } catch (const std::system_error&) {
      // No thread to be had: the chunk is worked out here, as the run goes.
      WorkOut(*chunk);
      const std::lock_guard lock(mutex_);
      free_.push_back(std::move(chunk));
      return;
    }
  }
  {
    const std::lock_guard lock(mutex_);
    queue_.push_back(std::move(chunk));
  }
  work_.notify_one();
}

std::unique_ptr<SideWorker::Chunk> SideWorker::TakeFreeChunk() {
  std::unique_lock lock(mutex_);
  if (free_.empty() && made_ < kMaxChunks) {
    ++made_;
    lock.unlock();
    return std::make_unique<Chunk>();
  }
  done_.wait(lock, [this] { return !free_.empty(); });
  std::unique_ptr<Chunk> chunk = std::move(free_.back());
  free_.pop_back();
  return chunk;
}

void SideWorker::Settle(RunSide& side) {
  {
    std::unique_lock lock(mutex_);
    done_.wait(lock, [this] { return queue_.empty() && !busy_; });
  }
  // The worker is idle and has worked out everything before the chunk being filled.
  if (filling_ && filling_->side == &side) {
    WorkOut(*filling_);
    filling_->side = nullptr;
    filling_->count = 0;
  }
}

void SideWorker::Run() {
  std::unique_lock lock(mutex_);
  for (;;) {
    work_.wait(lock, [this] { return stop_ || !queue_.empty(); });
    if (stop_) return;
    std::unique_ptr<Chunk> chunk = std::move(queue_.front());
    queue_.pop_front();
    busy_ = true;
    lock.unlock();
    WorkOut(*chunk);
    // The last steps of a run are worked out on the run's thread: their samples find their
    // memory ready.
    chunk->side->samples.MakeRoom(2 * kChunkSteps);
    lock.lock();
    busy_ = false;
    free_.push_back(std::move(chunk));
    done_.notify_one();
  }
}
