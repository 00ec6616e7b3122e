#include "sample_store.h"

#include <algorithm>

#include "common/keep_every_second.h"

void SampleStore::Add(const std::array<double, 4>& values) {
  const std::int64_t step = ++offered_;
  if (--untilKept_ > 0) return;
  untilKept_ = stride_;
  if (samples_.size() >= bound_) {
    // The kept steps are 1 + k·stride at position k: the even positions are the steps of the
    // doubled stride.
    KeepEverySecond(stride_, samples_);
    // This step lies at an odd multiple of the old stride: the next one kept is a stride on.
    if ((step - 1) % stride_ != 0) {
      untilKept_ = stride_ / 2;
      return;
    }
    untilKept_ = stride_;
  }
  samples_.push_back({step, values});
}

void SampleStore::Release() {
  samples_.clear();
  samples_.shrink_to_fit();
  readied_ = 0;
}

void SampleStore::FitToKept() {
  constexpr std::size_t kSlack = 4096;
  if (samples_.capacity() - samples_.size() <= std::max(samples_.size(), kSlack)) return;
  samples_.shrink_to_fit();
  readied_ = samples_.size();
}

void SampleStore::MakeRoom(std::size_t more) {
  const std::size_t size = samples_.size();
  std::size_t wanted = std::min(size + more, bound_);
  // Readied ahead no further than the steps expected while the run keeps within them: the last
  // steps would otherwise move all the samples into a store twice as large.
  if (size < expected_) wanted = std::min(wanted, expected_);
  if (wanted <= std::max(size, readied_)) return;
  if (samples_.capacity() < wanted) {
    samples_.reserve(std::min(std::max({wanted, 2 * samples_.capacity(), expected_}), bound_));
    readied_ = size;  // a new buffer
  }
  // Writing the samples past the end and dropping them again leaves the capacity and its pages.
  samples_.resize(wanted);
  samples_.resize(size);
  readied_ = wanted;
}
