#pragma once

#include <cstddef>
#include <vector>

#include "run_record.h"

// The samples of all runs together are kept up to this many; past it the oldest runs give theirs
// up (their rows stay).
inline constexpr std::size_t kMaxJournalSamples = std::size_t{1} << 21;

// The runs of this session, oldest first. It lives as long as the program and is never saved.
class Journal {
 public:
  explicit Journal(std::size_t sampleBudget = kMaxJournalSamples) : budget_(sampleBudget) {}

  // Numbers the run, finds its observed order against the latest earlier run of the same
  // problem at another step, and keeps it.
  const RunRecord& Add(RunRecord record);
  void Clear() { rows_.clear(); }

  const std::vector<RunRecord>& Rows() const { return rows_; }

 private:
  void KeepWithinBudget();

  std::size_t budget_;
  std::vector<RunRecord> rows_;
  int next_ = 1;
};
