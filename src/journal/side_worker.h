#pragma once

#include <pthread.h>

#include <array>
#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <memory>
#include <mutex>
#include <optional>
#include <vector>

#include "analysis/error_summary.h"
#include "run_side.h"

// Works out the RunSides of the runs on threads of their own, so that a run pays only for copying
// its steps. The steps are collected into chunks; a full chunk goes to the workers, which set its
// steps against the closed form each on its own, up to the chunk's first failure. The chunks are
// then taken into their sides strictly in the order they were handed over, by one worker at a
// time: the samples in step order, the errors up to the first chunk with a failure. The kMaxChunks
// chunks are made when the journal starts and live as long as it; when all are in use the run
// waits for one, so the memory stays bounded. A run's side is complete once Settle has returned
// for it. All calls come from one thread; the workers touch nothing but the chunks and the sides
// in them.
//
// Waking a sleeping thread costs the thread that wakes it some microseconds, many more on a
// virtual machine: more than a chunk of cheap steps takes to fill. So the run wakes a worker only
// for its first chunk; while it hands chunks over, one worker looks for them every
// kWatchInterval (until it has found none for kIdleWatches looks), and a worker that finds more
// than one waiting wakes another. Settle works out on the run's thread what no worker has taken
// yet, and the last steps. On a machine of one core the chunks are worked out in line: a worker
// there would only take turns with the run.
//
// Nothing here can fail once the journal has started: the chunks pass between fixed rings, so
// handing one over, taking one and settling allocate nothing and lose no chunk; memory the samples
// cannot get only drops samples. The workers run on small stacks; what they allocate (the samples'
// memory, ahead of the run) comes from the one malloc arena the program keeps.
class SideWorker {
 public:
  static constexpr std::size_t kChunkSteps = 1024;
  static constexpr std::size_t kMaxChunks = 16;
  // A worker's stack: the comparison of one step, the unwinding of a closed form's failure, the
  // samples' growth.
  static constexpr std::size_t kWorkerStackBytes = std::size_t{256} << 10;

  // How often the watching worker looks for a chunk while a run hands them over, and after how
  // many looks without one it stops.
  static constexpr std::chrono::microseconds kWatchInterval{100};
  static constexpr int kIdleWatches = 20;

  // The workers for the cores this process may run on: none on one core, else one less than
  // the cores, at most 3.
  static std::size_t DefaultWorkers();
  static std::size_t WorkersForCores(std::size_t cores);

  // chunkSteps and workers are for tests; workers 0 works every chunk out in line.
  explicit SideWorker(std::size_t chunkSteps = kChunkSteps, std::size_t workers = DefaultWorkers());
  ~SideWorker();  // drops what was not worked out yet and joins the workers
  SideWorker(const SideWorker&) = delete;
  SideWorker& operator=(const SideWorker&) = delete;

  // Hands over one step of the run whose side is given.
  void Add(RunSide& side, bool compared, const std::array<double, 4>& values) noexcept {
    if (!filling_ || filling_->side != &side || filling_->compared != compared ||
        filling_->count == chunkSteps_) {
      StartChunk(side, compared);
    }
    filling_->steps[filling_->count++] = values;
  }

  // Returns once every step handed over for the side has been worked out (the last ones here).
  void Settle(RunSide& side) noexcept;

 private:
  // Each chunk on cache lines of its own: a worker working one out does not slow the run filling
  // the next.
  struct alignas(64) Chunk {
    RunSide* side = nullptr;
    bool compared = false;
    std::size_t count = 0;
    std::unique_ptr<std::array<double, 4>[]> steps;
    // Worked out from the steps up to the first where the closed form failed.
    ErrorSummary errors;
    std::optional<double> failedAt;
    bool workedOut = false;  // errors and failedAt are set
  };

  // Chunks in the order they were put in; never more than all of them, so it never grows.
  class Ring {
   public:
    bool Empty() const { return size_ == 0; }
    Chunk* Front() const { return slots_[first_]; }
    void PushBack(Chunk* chunk) { slots_[(first_ + size_++) % kMaxChunks] = chunk; }
    Chunk* PopFront() {
      Chunk* chunk = slots_[first_];
      first_ = (first_ + 1) % kMaxChunks;
      --size_;
      return chunk;
    }

   private:
    std::array<Chunk*, kMaxChunks> slots_{};
    std::size_t first_ = 0, size_ = 0;
  };

  static void* WorkerMain(void* self);
  static void Compare(Chunk& chunk) noexcept;
  static void TakeIntoSide(const Chunk& chunk, std::size_t ahead) noexcept;
  void StartChunk(RunSide& side, bool compared) noexcept;
  void HandOver(Chunk* chunk) noexcept;
  Chunk* TakeFreeChunk() noexcept;
  // Takes the worked-out chunks at the front of the order into their sides and frees them, on the
  // one worker taking them in; lock is held on entry and on return.
  void TakeWorkedOut(std::unique_lock<std::mutex>& lock) noexcept;
  void Run() noexcept;

  const std::size_t chunkSteps_;
  std::array<Chunk, kMaxChunks> chunks_;
  Chunk* filling_ = nullptr;  // the chunk being filled; the caller's thread only

  alignas(64) std::mutex mutex_;
  std::condition_variable work_;  // the workers wait here for a chunk or the stop
  std::condition_variable done_;  // the caller waits here for a free chunk or idle workers
  Ring queue_;                    // handed over, not yet taken by a worker
  Ring order_;                    // handed over, not yet taken into their sides
  Ring free_;
  bool taking_ = false;    // a worker (or Settle) is taking chunks into their sides
  bool handing_ = false;   // a run is handing chunks over: a worker watches for them
  bool watching_ = false;  // a worker is watching
  int idleWatches_ = 0;    // looks in a row that found no chunk
  bool stop_ = false;
  std::vector<pthread_t> threads_;
};
