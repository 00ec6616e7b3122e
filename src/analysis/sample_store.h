#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "common/lowerable_bound.h"

// At most this many samples of one run are kept.
inline constexpr std::size_t kMaxSamplesPerRun = std::size_t{1} << 20;

// The bound of the stores made from now on, and a scope that lowers it (tests and the
// random-action driver do, to see a long run thin its samples).
using SampleBounds = LowerableBound<struct SampleStoreTag, std::size_t, kMaxSamplesPerRun>;
inline std::size_t SampleBound() { return SampleBounds::Current(); }
using ScopedSampleBound = SampleBounds::Lowered;

// One step's values: T, S, V, F of a motion run or a sweep by time; the swept speed, кпд, t and
// F of a sweep by speed.
struct RunSample {
  std::int64_t step;  // 1 for the first step made
  std::array<double, 4> values;
};

// The samples of a run, bounded: once the bound is reached every second sample kept so far is
// dropped and from then on only every second step is kept (then every fourth, …). The kept steps
// are always 1, 1 + stride, 1 + 2·stride, …
class SampleStore {
 public:
  explicit SampleStore(std::size_t bound = SampleBound()) : bound_(bound < 2 ? 2 : bound) {}

  // Offers the next step's values.
  void Add(const std::array<double, 4>& values);

  const std::vector<RunSample>& Samples() const { return samples_; }
  std::int64_t Stride() const { return stride_; }
  std::int64_t Offered() const { return offered_; }
  std::size_t Bound() const { return bound_; }
  // Gives the memory back; the step count and the stride stay.
  void Release();
  // Readies the memory for the next `more` samples kept (within the bound), writing its pages
  // now, so that keeping them later faults in no fresh page and moves no sample.
  void MakeRoom(std::size_t more);
  // The steps the run is expected to make: the memory first readied holds that many samples
  // (within the bound), so that the samples are not moved as the store grows, nor the memory
  // they leave given back while the run goes on.
  void Expect(std::size_t steps) { expected_ = steps; }
  // Gives back the memory beyond the samples kept, where the run made far fewer steps than it
  // was expected to.
  void FitToKept();

 private:
  std::size_t bound_;
  std::vector<RunSample> samples_;
  std::int64_t stride_ = 1;
  std::int64_t offered_ = 0;
  std::int64_t untilKept_ = 1;  // steps to the next one kept, this one included
  std::size_t readied_ = 0;     // samples_'s memory is written up to this many samples
  std::size_t expected_ = 0;
};
