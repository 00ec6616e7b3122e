#pragma once

#include <array>
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

#include "error_summary.h"
#include "run_side.h"

// Works out the RunSides of the runs on threads of their own, so that a run pays only for copying
// its steps. The steps are collected into chunks; a full chunk goes to the workers, which set its
// steps against the closed form each on its own, up to the chunk's first failure. The chunks are
// then taken into their sides strictly in the order they were handed over, by one worker at a
// time: the samples in step order, the errors up to the first chunk with a failure. At most
// kMaxChunks chunks exist, made when the journal starts: when all are in use the run waits for one,
// so the memory stays bounded. A run's side is complete once Settle has returned for it. All calls
// come from one thread; the workers touch nothing but the chunks and the sides in them.
class SideWorker {
 public:
  static constexpr std::size_t kChunkSteps = 1024;
  static constexpr std::size_t kMaxChunks = 16;

  // The workers the machine has the cores for: one less than its cores, between 1 and 3.
  static std::size_t DefaultWorkers();

  // chunkSteps and workers are for tests; workers 0 works every chunk out in line.
  explicit SideWorker(std::size_t chunkSteps = kChunkSteps, std::size_t workers = DefaultWorkers());
  ~SideWorker();  // drops what was not worked out yet and joins the workers
  SideWorker(const SideWorker&) = delete;
  SideWorker& operator=(const SideWorker&) = delete;

  // Hands over one step of the run whose side is given.
  void Add(RunSide& side, bool compared, const std::array<double, 4>& values) {
    if (!filling_ || filling_->side != &side || filling_->compared != compared ||
        filling_->count == chunkSteps_) {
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
    std::unique_ptr<std::array<double, 4>[]> steps;
    // Worked out from the steps up to the first where the closed form failed.
    ErrorSummary errors;
    std::optional<double> failedAt;
    bool workedOut = false;  // errors and failedAt are set
  };
  std::unique_ptr<Chunk> MakeChunk() const;
  static void Compare(Chunk& chunk);
  void TakeIntoSide(const Chunk& chunk) const;
  void StartChunk(RunSide& side, bool compared);
  void HandOver(std::unique_ptr<Chunk> chunk);
  std::unique_ptr<Chunk> TakeFreeChunk();
  void Run();

  const std::size_t chunkSteps_;
  std::unique_ptr<Chunk> filling_;  // the chunk being filled; the caller's thread only

  std::mutex mutex_;
  std::condition_variable work_;  // the workers wait here for a chunk or the stop
  std::condition_variable done_;  // the caller waits here for a free chunk or idle workers
  std::deque<Chunk*> queue_;      // handed over, not yet taken by a worker
  std::deque<std::unique_ptr<Chunk>> order_;  // handed over, not yet taken into their sides
  std::vector<std::unique_ptr<Chunk>> free_;
  bool taking_ = false;  // a worker is taking chunks into their sides
  bool stop_ = false;
  std::vector<std::thread> threads_;
};
