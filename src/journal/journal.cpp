#include "journal.h"

namespace {

bool Comparable(const RunRecord& r) { return r.completed && r.HasErrors() && r.step; }

}  // namespace

const RunRecord& Journal::Add(RunRecord record) {
  record.number = next_++;
  if (Comparable(record)) {
    for (auto earlier = rows_.rbegin(); earlier != rows_.rend(); ++earlier) {
      if (!Comparable(*earlier) || earlier->problemKey != record.problemKey ||
          *earlier->step == *record.step) {
        continue;
      }
      record.order = ObservedOrder(earlier->errors.maxErrorS, *earlier->step,
                                   record.errors.maxErrorS, *record.step);
      break;
    }
  }
  rows_.push_back(std::move(record));
  KeepWithinBudget();
  return rows_.back();
}

void Journal::KeepWithinBudget() {
  std::size_t total = 0;
  for (const RunRecord& r : rows_) total += r.samples.Samples().size();
  for (RunRecord& r : rows_) {
    if (total <= budget_ || &r == &rows_.back()) break;
    total -= r.samples.Samples().size();
    r.samples.Release();
  }
}
