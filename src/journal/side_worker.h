#pragma once

#include <array>
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "run_side.h"

// Works out the RunSides of the runs on a thread of its own, so that a run pays only for copying
// its steps. The steps are collected into chunks; a full chunk goes to the worker, which is started
// with the first one. At most kMaxChunks chunks exist: when all are full the run waits for one, so
// the memory stays bounded. A run's side is complete once Settle has returned for it. All calls
// come from one thread; the worker touches nothing but the chunks and the sides in them.
class SideWorker {
 public:
  static constexpr std::size_t kChunkSteps = 1024;
  static constexpr std::size_t kMaxChunks = 16;

  SideWorker() = default;
  ~SideWorker();  // drops what was not worked out yet and joins the worker
  SideWorker(const SideWorker&) = delete;
  SideWorker& operator=(const SideWorker&) = delete;

  // Hands over one step of the run whose side is given.
  void Add(RunSide& side, bool compared, const std::array<double, 4>& values) {
    if (!filling_ || filling_->side != &side || filling_->compared != compared ||
        filling_->count == kChunkSteps) {
      StartChunk(side, compared);
    }
    filling_->steps[filling_->count++] = values;
  }

  // Returns once every step handed over for the side has been worked out (the last ones here).
  void Settle(RunSide& side);

 private:
  struct Chunk {
    RunSide* side = nullptr;
    bool compared = false;
    std::size_t count = 0;
    std::array<std::array<double, 4>, kChunkSteps> steps;
  };
  static void WorkOut(const Chunk& chunk);
  void StartChunk(RunSide& side, bool compared);
  void HandOver(std::unique_ptr<Chunk> chunk);
  std::unique_ptr<Chunk> TakeFreeChunk();
  void Run();

  std::unique_ptr<Chunk> filling_;  // the chunk being filled; the caller's thread only

  std::mutex mutex_;
  std::condition_variable work_;  // the worker waits here for a chunk or the stop
  std::condition_variable done_;  // the caller waits here for a free chunk or an idle worker
  std::deque<std::unique_ptr<Chunk>> queue_;
  std::vector<std::unique_ptr<Chunk>> free_;
  std::size_t made_ = 0;  // chunks in existence
  bool busy_ = false;     // the worker is working out a chunk
  bool stop_ = false;
  std::thread thread_;
};
