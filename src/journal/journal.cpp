#include "journal.h"

#include <cstdint>
#include <cstring>

#include "analysis/observed_order.h"
#include "analysis/rounding_level.h"

namespace {

// A run that got to its own end, was compared with the closed form at every step and stayed
// within the size of the solution.
bool Comparable(const RunRecord& r) {
  return r.endedByItself && r.HasErrors() && r.step && !r.diverges;
}

// The problem and the exact bits of the step.
QString PartnerKey(const QString& problemKey, double step) {
  std::uint64_t bits = 0;
  std::memcpy(&bits, &step, sizeof bits);
  return problemKey + QLatin1Char('#') + QString::number(bits, 16);
}

}  // namespace

void Journal::FindOrder(RunRecord& record) const {
  record.order.reset();
  record.orderPartner.reset();
  if (!Comparable(record)) {
    record.orderState = record.diverges ? OrderState::Diverges : OrderState::NotCompared;
    return;
  }
  const auto found = partners_.constFind(PartnerKey(record.problemKey, 2 * *record.step));
  if (found == partners_.constEnd()) {
    record.orderState = OrderState::NoPartner;
    return;
  }
  const RunRecord& partner = rows_[*found];
  record.orderPartner = OrderPartner{partner.number, *partner.step, partner.errors.maxErrorS};
  // An error at the rounding level says nothing about the method: neither does its ratio.
  if (DisplacementAtRoundingLevel(partner.errors, partner.StepsCompared()) ||
      DisplacementAtRoundingLevel(record.errors, record.StepsCompared())) {
    record.orderState = OrderState::RoundingLevel;
    return;
  }
  record.order =
      ObservedOrder(partner.errors.maxErrorS, *partner.step, record.errors.maxErrorS, *record.step);
  record.orderState = record.order ? OrderState::Computed : OrderState::Undefined;
}

const RunRecord& Journal::Add(RunRecord record) {
  record.number = next_++;
  FindOrder(record);
  samplesKept_ += record.samples.Samples().size();
  rows_.push_back(std::move(record));
  const RunRecord& added = rows_.back();
  if (Comparable(added))
    partners_.insert(PartnerKey(added.problemKey, *added.step), rows_.size() - 1);
  KeepWithinBudget();
  return rows_.back();
}

void Journal::Clear() {
  rows_.clear();
  partners_.clear();
  samplesKept_ = 0;
  oldestWithSamples_ = 0;
}

void Journal::KeepWithinBudget() {
  // The newest run keeps its samples whatever they come to.
  while (samplesKept_ > budget_ && oldestWithSamples_ + 1 < rows_.size()) {
    RunRecord& oldest = rows_[oldestWithSamples_++];
    samplesKept_ -= oldest.samples.Samples().size();
    oldest.samples.Release();
  }
}
