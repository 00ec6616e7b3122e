#pragma once

#include <cstddef>
#include <vector>

#include <QHash>
#include <QString>

#include "run_record.h"

// The samples of all runs together are kept up to this many; past it the oldest runs give theirs
// up (their rows stay).
inline constexpr std::size_t kMaxJournalSamples = std::size_t{1} << 21;

// The runs of this session, oldest first. It lives as long as the program and is never saved.
// Adding a run costs the same however many are kept.
class Journal {
 public:
  explicit Journal(std::size_t sampleBudget = kMaxJournalSamples) : budget_(sampleBudget) {}

  // Numbers the run, works out its observed order against its partner (the latest earlier run of
  // the same method and problem at twice the step), and keeps it.
  const RunRecord& Add(RunRecord record);
  void Clear();

  const std::vector<RunRecord>& Rows() const { return rows_; }

 private:
  void FindOrder(RunRecord& record) const;
  void KeepWithinBudget();

  std::size_t budget_;
  std::vector<RunRecord> rows_;
  int next_ = 1;
  // The latest run that can be a partner, by its problem and step.
  QHash<QString, std::size_t> partners_;
  std::size_t samplesKept_ = 0;
  std::size_t oldestWithSamples_ = 0;  // rows before it have given their samples up
};
